#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

class ObjectForMatch;

/// Hops onto up to `Strength::kHelperObjects` goal objects, which go into the bar, and flies off the side of the
/// screen.
class SweetChickenBooster : public GroundBoosters {
public:
    SweetChickenBooster();

    Ref<Object> feathers; ///< Switched on at the tap.
    float xOffset = 0;
    float yOffset = 0; ///< Of the end of its flight, from the camera's height.

    void UseGroundBooster() override;
    static void SetMoveOrder(Ref<ObjectForMatch> objectForMatch);

private:
    void OnCreate() override;
    Task<> DoMoveDestinations();
    void GoOutside();
    Vec3 GetRandomPositionOutsideCameraView() const { return BesideTheScreen(xOffset) + kUp * yOffset; }
};
