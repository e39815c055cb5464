/*
 * Answers its own use at once, then sends a trail to the target, starts the freeze as the trail
 * lands and undoes the look when the freeze is over. The use is therefore finished long before the
 * freeze is, and other boosters can be clicked meanwhile. `activeSelfOnly` keeps this button off
 * for that whole time.
 */
#include "Game/Gameplay/Powerup/InGameBoosters/TimeFreezerPowerup.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GetUIPosition.h"
#include "Game/Gameplay/ParticleManager.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr const char* kTrailPool = "TimeFreezerTrail";
constexpr float kFrostAlpha = 0.44f;

} // namespace

void TimeFreezerPowerup::OnEnable() {
    InGameBoosters::OnEnable();
    Listen(OnUsePowerup, &TimeFreezerPowerup::SendParticleToDestination);
}

void TimeFreezerPowerup::SendParticleToDestination(Powerup& powerupType, const OnUsed& usageStatus) {
    if (!powerupType.Is<TimeFreezerPowerup>())
        return;
    // Calling an empty `std::function` throws, hence the test.
    if (usageStatus)
        usageStatus(true);

    const Canvas& canvas = *Canvas::Of(object());
    const Ref<Object> trail = ParticleManager::Instance()->SpawnParticle(
        kTrailPool, GetUIPosition::GetPosition(*SpawnPosition, canvas, 0), kNoRotation);
    // The button goes off before the flag is set, since the flag makes `SetButtonInteractivity` do
    // nothing. Without the flag, the end of another booster's use would switch this button on
    // again mid-freeze. `Thaw` clears the flag first for the same reason.
    MyStatusUI->SetButtonInteractivity(false);
    MyStatusUI->activeSelfOnly = true;
    MoveTo(trail, GetUIPosition::GetPosition(*ParticleTarget, canvas, 0), 0.5f)
        .With(Ease::Linear)
        .OnComplete(*this, [this, trail] { Freeze(trail); });
}

void TimeFreezerPowerup::Freeze(Ref<Object> trail) {
    FadeFrost(kFrostAlpha);
    OnTimeFreezeUsed.Raise(FreezeTime, [self = Ref(this), trail] { self->Thaw(trail); });
    Log::Info("Titredi TimeFreeze");
    Haptics::Play(Haptic::HeavyImpact);
}

void TimeFreezerPowerup::Thaw(Ref<Object> trail) {
    ParticleManager::Instance()->ReturnToPool(kTrailPool, trail);
    FadeFrost(0);
    MyStatusUI->activeSelfOnly = false;
    MyStatusUI->SetButtonInteractivity(true);
}

void TimeFreezerPowerup::FadeFrost(float alpha) {
    // A fade still running would pull the alpha against the new one.
    KillTweens(*FreezeMaterial);
    FreezeMaterial->FloatTo(Material::kAlpha, alpha, 1);
}
