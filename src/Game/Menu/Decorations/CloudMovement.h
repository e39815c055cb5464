#pragma once

#include "Engine/Scene/Component.h"

/// Drifts sideways to its end point, and there goes back into the road's pool.
class CloudMovement : public Component {
public:
    void SetMovement(float moveSpeed, Ref<Object> target);

private:
    void OnUpdate() override;

    float speed = 0;
    Ref<Object> endPoint;
};
