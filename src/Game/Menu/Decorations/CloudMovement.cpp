/*
 * Slides a cloud along x to its target, keeping its height and depth, and returns it to the pool
 * within 0.1 units. Without a target it stays where it is.
 */
#include "Game/Menu/Decorations/CloudMovement.h"

#include "Engine/Core/Clock.h"
#include "Game/Menu/Road/RoadManager.h"

#include <cmath>

void CloudMovement::SetMovement(float moveSpeed, Ref<Object> target) {
    speed = moveSpeed;
    endPoint = target;
}

void CloudMovement::OnUpdate() {
    if (!endPoint)
        return;
    Vec3 position = object().Position();
    const float end = endPoint->Position().x;
    position.x = MoveTowards(position.x, end, speed * Clock::Delta());
    object().SetPosition(position);
    if (std::abs(position.x - end) < 0.1f)
        RoadManager::Instance()->ReturnCloudToPool(object());
}
