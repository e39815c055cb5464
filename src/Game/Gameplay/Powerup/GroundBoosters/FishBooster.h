#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

/// Swells and bursts; `FishBoosterEffect` does the rest.
class FishBooster : public GroundBoosters {
public:
    /// With the fish's root, which is still there.
    static inline Event<Object&> OnFishDestroyed;

    FishBooster();

    void UseGroundBooster() override;

private:
    void DoKillJob();
};
