#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

/// Spins along a random path through the pile and off the side of the screen.
class ShellMonsterBooster : public GroundBoosters {
public:
    ShellMonsterBooster();

    float sideOffset = 0.1f;
    float duration = 10; ///< Seconds.
    float xOffset = 0;
    Ref<Object> particle; ///< Switched on at the tap.
    /// The head of the path; the tap adds ten random points.
    std::vector<Vec3> points;

    void UseGroundBooster() override;

private:
    void OnCreate() override;
    void MoveAround();
    void MoveThroughPoints();
    Vec3 GetRandomPositionOutsideCameraView() const { return BesideTheScreen(xOffset) * Vec3(1, 0, 1); }
};
