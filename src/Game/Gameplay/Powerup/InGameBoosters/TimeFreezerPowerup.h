#pragma once

#include "Engine/Render/Material.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"
#include "Game/Gameplay/Powerup/Strengths.h"

/// Stops the clock for a while, leaving input on. It is its own effect.
class TimeFreezerPowerup : public InGameBoosters {
public:
    /// With the seconds to freeze for, and what to call when they are over.
    static inline Event<int, std::function<void()>> OnTimeFreezeUsed;

    int FreezeTime = Strength::kFreezeSeconds;
    Ref<Object> SpawnPosition;
    Ref<Object> ParticleTarget;
    std::shared_ptr<Material> FreezeMaterial; ///< That of the frost over the screen.
    Ref<Text> CounterText;

    void SendParticleToDestination(Powerup& powerupType, const OnUsed& usageStatus);

private:
    void OnEnable() override;
    void OnStart() override { FreezeMaterial->Set(Material::kAlpha, 0); }
    void BeginUse() override { UseInGameBooster(); }
    void EndUse(bool /*acted*/) override { OnPowerupUsed.Raise(*this); }
    void Freeze(Ref<Object> trail);
    void Thaw(Ref<Object> trail);
    void FadeFrost(float alpha);
};
