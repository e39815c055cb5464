#include "Game/Gameplay/Powerup/GroundBoosters/GoalWalker.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/TimeManager.h"

Ref<ObjectForMatch> GoalWalker::Destination() const {
    return index < destinations.size() ? destinations[index] : nullptr;
}

Task<> GoalWalker::MoveTowardsTarget(Ref<Object> mover) {
    const auto target = Destination();
    if (!target)
        co_return;
    const LocalClock& time = TimeManager::FieldTime();
    const Vec3 dest = target->myParent->Position() * Vec3(1, 0, 1);
    const auto animator = mover->GetAbove<Animator>();
    target->OnSelect();
    target->RigidBodyKinematic(true);
    animator->SetFlag(walkFlag_, true);

    isMoving = true;
    while (isMoving) {
        // Each frame's tweens override the earlier ones, which slows the walker as it nears.
        LookAt(mover, dest, 0.5f).On(time);
        if (const float distance = glm::distance(mover->Position(), dest); distance > stopDistance) {
            MoveTo(mover, dest, distance / moveSpeed).AtSpeed().On(time);
        } else {
            animator->SetTrigger(arrivalTrigger_);
            KillTweens(*mover);
            isMoving = false;
        }
        co_await Wait(0, time);
    }
}
