#include "Game/Gameplay/Powerup/GroundBoosters/EggHeadBooster.h"

#include "Engine/Tween/Motions.h"
#include "Game/Utility/Haptics.h"

EggHeadBooster::EggHeadBooster()
    : GroundBoosters({.flag = "Idle", .startsOn = false, .startDelay = 2, .onSeconds = 2, .offSeconds = 4}) {}

void EggHeadBooster::UseGroundBooster() {
    if (!AcceptTap())
        return;
    _animator->SetFlag("Idle", false);
    OnGroundBoosterClicked.Raise(*this);
    GrowAndExplode();
}

void EggHeadBooster::GrowAndExplode() {
    _animator->SetTrigger("Born");
    ScaleTo(object().Parent(), 2.f, 1).On(Time()).OnComplete(*this, [this] { Hatch(); });
}

void EggHeadBooster::Hatch() {
    const Vec3 position = object().Position();
    Log::Info("Titredi Play");
    Haptics::Play(Haptic::HeavyImpact);
    Instantiate(eggletPrefab, position);
    Instantiate(eggletParticle, position + kUp * 2.5f);
    object().Parent()->Destroy();
}
