#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

/// Explodes; `SnowballBoosterEffect` does the rest.
class SnowballBooster : public GroundBoosters {
public:
    static inline Event<Object&> OnSnowballExplode;

    SnowballBooster();

    Template particle;

    void UseGroundBooster() override;

private:
    Task<> Explode();
    void DoKillJob() { object().Root().Destroy(); }
};
