#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Motions.h"

/// Moves its object to and fro for ever.
class LoopingMovement : public Component {
public:
    enum class Direction { LeftRight, UpDown };

    Direction direction = Direction::LeftRight;
    float distance = 100;
    float duration = 1; ///< Seconds each way.

private:
    void OnStart() override {
        const Vec3 way = (direction == Direction::LeftRight ? kRight : kUp) * distance;
        LocalMoveTo(object(), object().LocalPosition() + way, duration).With(Ease::Linear).Loops(kForever, Loop::Yoyo);
    }
};
