#include "Game/Gameplay/SelectionDetection.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

void SelectionDetection::OnEnable() { Listen(OnSelectionModeChange, &SelectionDetection::ChangeSelectionMode); }

Ref<Object> SelectionDetection::ObjectAt(Vec2 point) const {
    const Ray ray = Camera::Main()->ScreenRay(point);
    // Creatures are drawn over the pile, so they are also touched first.
    auto hit = Physics::Raycast(ray, rayLenght, clickMask & MaskOf(Layer::Creatures));
    if (!hit)
        hit = Physics::Raycast(ray, rayLenght, clickMask);
    return hit ? Ref(hit->collider->object()) : nullptr;
}

void SelectionDetection::OnUpdate() {
    if (!active_)
        return;
    if (Input::PointerHeld())
        Hover();
    else if (Input::PointerReleased())
        if (const auto tapped = std::exchange(_selectedObject, {}))
            tapped->OnClick();
}

void SelectionDetection::Hover() {
    const Ref<Object> hit = ObjectAt(Input::PointerPosition());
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
    if (const Ref<Object> hit = active_ && press ? ObjectAt(*press) : nullptr)
        if (const auto creature = hit->Get<GroundBoosters>())
            creature->UseGroundBooster();
}
