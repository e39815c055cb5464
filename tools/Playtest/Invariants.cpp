#include "Playtest/Invariants.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ScreenResizeHandler3D.h"
#include "Game/Gameplay/SlotManager.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"

namespace {

void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(
            fmt::format("{} (in {}, {:.2f} s after launch)", complaint, Scenes::Current(), Clock::RealNow()));
}

} // namespace

void Invariants::Patience::Observe(bool stillSo, double seconds) {
    waited = stillSo ? waited + seconds : 0;
    Require(waited < limit, complaint);
}

void Invariants::Check() {
    const bool inLevel = LevelView::IsInLevel();
    input_.Observe(inLevel && !LevelView::TakesInput() && Observe::Popups().empty(), Clock::Delta());
    // Looking for buttons is slow, and a dead end lasts.
    constexpr int kFramesBetweenLooks = 30;
    if (Clock::Frame() % kFramesBetweenLooks == 0)
        way_.Observe(Observe::Buttons().empty(), Clock::Delta() * kFramesBetweenLooks);
    if (inLevel) {
        CheckBar();
        CheckField();
    }
}

void Invariants::CheckBar() {
    const SlotManager& bar = *SlotManager::Instance();
    Require(bar.Count() <= SlotManager::kCapacity, "The bar holds more than seven");
    Ref<ObjectForMatch> firstMarked;
    for (int i = 0, run = 0; i < bar.Count(); ++i) {
        const ObjectForMatch& item = *bar.placedObjects[i];
        const ItemObjectData& data = item.myData;
        Require(item.GetMyCurrentIndex() == i, "An object is in the bar twice");
        if (item.GetMySlotStatus() && !data.OnMoveAction && !data.OnExplosion) {
            const Vec3 offset = item.myParent->Position() - bar.GetPlacementPosition(i).Position();
            Require(data.PlacedIndex == i && glm::length(offset) < 0.2f, "An object rests outside its slot");
        }
        const bool continues = i > 0 && bar.placedObjects[i - 1]->myData.CategoryID == data.CategoryID;
        run = data.IsMarkedForExplosion ? 0 : continues ? run + 1 : 1;
        Require(run < 3, "Three alike stand side by side and will not merge");
        if (data.IsMarkedForExplosion && !firstMarked)
            firstMarked = bar.placedObjects[i];
    }
    merge_.Observe(std::exchange(firstMarked_, firstMarked) == firstMarked && firstMarked, Clock::Delta());
}

void Invariants::CheckField() {
    const ScreenResizeHandler3D& walls = *ScreenResizeHandler3D::Instance();
    const auto face = [](const Ref<Object>& wall) { return wall->Get<Collider>()->WorldBounds(); };
    // An object may be pressed into a wall for a moment, but no further than this.
    constexpr float kGive = 0.6f;
    const Vec3 min = Vec3(face(walls.leftCollider).Max().x, 0, face(walls.backCollider).Max().z) - kGive;
    const Vec3 max = Vec3(face(walls.rightCollider).Min().x, 30, face(walls.frontCollider).Min().z) + kGive;
    for (const auto& item : FindAll<ObjectForMatch>())
        if (const Vec3 at = item->myParent->Position();
            item->object().layer == Layer::Field && item->IsFree() && at != glm::clamp(at, min, max))
            Require(false,
                    fmt::format("{} has left the field at ({}, {}, {})", item->myParent->name, at.x, at.y, at.z));
}
