#include "Game/Gameplay/Powerup/GroundBoosters/SnowballBooster.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Motions.h"

SnowballBooster::SnowballBooster()
    : GroundBoosters({.flag = "Idle", .startsOn = true, .startDelay = 1.2f, .onSeconds = 4, .offSeconds = 10}) {}

void SnowballBooster::UseGroundBooster() {
    if (!AcceptTap())
        return;
    OnGroundBoosterClicked.Raise(*this);
    Object& root = object().Root();
    root.Get<RigidBody>()->isKinematic = true;
    RotateTo(root, kNoRotation, 0.3f).On(Time()).OnComplete(*this, [this] { _animator->SetFlag("Explode", true); });
    StartTask(Explode());
}

Task<> SnowballBooster::Explode() {
    co_await Wait(1.4f, Time());
    Instantiate(particle, object().Position());
    OnSnowballExplode.Raise(object());
    DoKillJob();
}
