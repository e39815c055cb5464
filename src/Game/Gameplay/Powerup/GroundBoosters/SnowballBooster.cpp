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
    RotateTo(root, kNoRotation, 0.3f).OnComplete(*this, [this] { _animator->SetFlag("Explode", true); });
    CallAfter(1.4f, [this] { Explode(); });
}

void SnowballBooster::Explode() {
    Instantiate(particle, object().Position());
    OnSnowballExplode.Raise(object());
    DoKillJob();
}
