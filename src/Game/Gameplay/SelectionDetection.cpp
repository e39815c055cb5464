/*
 * Casts a ray from the pointer into the field and passes what it hits to objects, powerups or
 * creatures. Objects and powerups are handled per frame while the pointer is held, and the tap
 * follows on release. Creatures are handled in the fixed step from the press itself. All of it
 * depends on isSelectionActive, which needs the switch on and no living hold.
 */
#include "Game/Gameplay/SelectionDetection.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

namespace {

struct InputHolds {
    std::vector<Lifetime> all;
};

} // namespace

void SelectionDetection::OnEnable() {
    Listen(OnSelectionModeChange, &SelectionDetection::ChangeSelectionMode);
    Listen(GameManager::OnAllTargetGathered, [this] { HoldOffWhile(*this); });
}

void SelectionDetection::HoldOffWhile(Lifetime hold) {
    auto& holds = PerRun<InputHolds>().all;
    // Ended holds no longer block anything, so they are swept out only here, to keep the list from
    // growing.
    std::erase_if(holds, [](Lifetime each) { return !each.Alive(); });
    holds.push_back(hold);
}

bool SelectionDetection::isSelectionActive() const {
    return active_ && std::ranges::none_of(PerRun<InputHolds>().all, &Lifetime::Alive);
}

Ref<Object> SelectionDetection::ObjectAt(Vec2 point) const {
    const Ray ray = Camera::Main()->ScreenRay(point);
    // Creatures are drawn over the pile, so they are also touched first.
    auto hit = Physics::Raycast(ray, rayLenght, clickMask & MaskOf(Layer::Creatures));
    if (!hit)
        hit = Physics::Raycast(ray, rayLenght, clickMask);
    return hit ? Ref(hit->collider->object()) : nullptr;
}

void SelectionDetection::OnUpdate() {
    if (!isSelectionActive())
        return;
    if (Input::PointerHeld())
        Hover();
    else if (Input::PointerReleased())
        if (const auto tapped = std::exchange(_selectedObject, {}))
            tapped->OnClick();
}

void SelectionDetection::Hover() {
    const Ref<Object> hit = ObjectAt(Input::PointerPosition());
    // Sliding onto empty space keeps the last object selected, so a release there still taps it.
    if (!hit)
        return;
    if (const auto item = hit->Get<ObjectForMatch>(); item && item != _selectedObject) {
        if (_selectedObject)
            _selectedObject->OnDeSelect();
        _selectedObject = item;
        item->OnSelect();
    }
    if (const auto powerup = hit->Get<InGameBoosters>())
        powerup->UseInGameBooster();
}

void SelectionDetection::OnFixedUpdate() {
    const auto press = Input::PressInThisStep();
    if (const Ref<Object> hit = isSelectionActive() && press ? ObjectAt(*press) : nullptr)
        if (const auto creature = hit->Get<GroundBoosters>())
            creature->UseGroundBooster();
}
