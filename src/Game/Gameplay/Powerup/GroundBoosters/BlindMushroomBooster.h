#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GoalWalker.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

/// Walks to up to `Strength::kHelperObjects` goal objects and throws them into the bar.
class BlindMushroomBooster : public GroundBoosters, public GoalWalker {
public:
    BlindMushroomBooster();

    void UseGroundBooster() override;
    void ThrowObject();
    static void SetMoveOrder(ObjectForMatch& objectForMatch);

private:
    Task<> DoMoveDestinations();
    Task<> Die();
};

/// Passes the throw animation's event on to the mushroom on or below its object.
class BlindMushroomEventListenerLis : public Component {
public:
    void ThrowEvent() { object().GetBelow<BlindMushroomBooster>()->ThrowObject(); }
};
