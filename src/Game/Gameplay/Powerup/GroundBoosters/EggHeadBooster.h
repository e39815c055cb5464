#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

/// Swells and hatches an `Egglet`, which loses the level.
class EggHeadBooster : public GroundBoosters {
public:
    EggHeadBooster();

    Template eggletPrefab;
    Template eggletParticle;

    void UseGroundBooster() override;

private:
    void GrowAndExplode();
    void Hatch();
};
