#pragma once

#include "Engine/Animation/Animator.h"

class ObjectForMatch;

/// The part of a creature that claims goal objects and walks to them one after the other.
class GoalWalker {
public:
    float moveSpeed = 6; ///< The seconds that the rest of the way would take: more is slower.
    float stopDistance = 2;
    bool isMoving = false;

protected:
    /// Seconds between arriving and setting out again; the arrival's animation event comes within them.
    static constexpr float kStay = 1;

    GoalWalker(const char* walkFlag, const char* arrivalTrigger)
        : walkFlag_(walkFlag), arrivalTrigger_(arrivalTrigger) {}

    /// The object being walked to or dealt with; empty when there is none.
    Ref<ObjectForMatch> Destination() const;
    /// Holds the destination still and takes `mover` to where it lies now.
    Task<> MoveTowardsTarget(Ref<Object> mover);

    std::vector<Ref<ObjectForMatch>> destinations;
    std::size_t index = 0;

private:
    const char* walkFlag_;
    const char* arrivalTrigger_;
};
