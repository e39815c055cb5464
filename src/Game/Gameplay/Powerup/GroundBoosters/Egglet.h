#pragma once

#include "Game/Gameplay/Powerup/GroundBoosters/GoalWalker.h"

/// The egg head's hatchling: it eats up to `Strength::kEggletMeal` goal objects and then fails the level, unless that
/// is won.
class Egglet : public Component, public GoalWalker {
public:
    Egglet() : GoalWalker("Move", "Eat") {}

    /// The event of the eating animation. What is eaten stays claimed, and counts for no goal.
    void EatEvent();

private:
    void OnCreate() override;
    Task<> DoMoveDestinations();
    Task<> Die();

    Ref<Animator> _animator;
};
