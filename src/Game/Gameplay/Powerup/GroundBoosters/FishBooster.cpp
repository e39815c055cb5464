#include "Game/Gameplay/Powerup/GroundBoosters/FishBooster.h"

#include "Engine/Tween/Motions.h"

FishBooster::FishBooster()
    : GroundBoosters({.flag = "Hop", .startsOn = true, .startDelay = 1.2f, .onSeconds = 2, .offSeconds = 5}) {}

void FishBooster::UseGroundBooster() {
    if (!AcceptTap())
        return;
    OnGroundBoosterClicked.Raise(*this);
    ScaleTo(object().Root(), 1.2f, 1.5f).On(Time()).OnComplete(*this, [this] { DoKillJob(); });
    _animator->SetFlag("Hop", true);
    _animator->speed = 2;
}

void FishBooster::DoKillJob() {
    OnFishDestroyed.Raise(object().Root());
    object().Root().Destroy();
}
