#include "Game/Gameplay/Powerup/GroundBoosters/SweetChickenBooster.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/Strengths.h"

namespace {

constexpr Color kTargetOutline{1, 0.92156863f, 0.015686275f, 1};
constexpr float kTurnTime = 0.5f;

} // namespace

SweetChickenBooster::SweetChickenBooster()
    : GroundBoosters({.flag = "Idle", .startsOn = true, .startDelay = 1.2f, .onSeconds = 2, .offSeconds = 5}) {}

void SweetChickenBooster::OnCreate() {
    GroundBoosters::OnCreate();
    _animator->speed = 3;
}

void SweetChickenBooster::UseGroundBooster() {
    if (!AcceptTap())
        return;
    feathers->SetActive(true);
    _animator->SetFlag("Idle", true);
    StartTask(DoMoveDestinations());
}

Task<> SweetChickenBooster::DoMoveDestinations() {
    const auto destinations = GameManager::Instance()->ClaimObjects(SearchListType::Quest, Strength::kHelperObjects);
    const Ref<Object> mover = _animator->object();
    mover->GetAbove<RigidBody>()->isKinematic = true;
    for (const auto& item : destinations) {
        if (!item)
            continue;
        const Vec3 landing = item->myParent->Position();
        item->OutLineOnOff(true, kTargetOutline);
        LookAt(mover, landing, kTurnTime).On(Time());
        co_await JumpTo(mover, landing, 3, 1, 2).With(Ease::InSine).On(Time()).OnComplete(*this, [item] {
            SetMoveOrder(item);
        });
    }
    GoOutside();
}

void SweetChickenBooster::SetMoveOrder(Ref<ObjectForMatch> objectForMatch) {
    if (objectForMatch)
        objectForMatch->HandToBar();
}

void SweetChickenBooster::GoOutside() {
    const Vec3 exit = GetRandomPositionOutsideCameraView();
    LookAt(_animator->object(), {exit.x, 0, exit.z}, kTurnTime).On(Time());
    JumpTo(_animator->object(), exit, 2, 1, 4).With(Ease::InSine).On(Time()).OnComplete(*this, [this] {
        DestroyRootAfter(1);
    });
}
