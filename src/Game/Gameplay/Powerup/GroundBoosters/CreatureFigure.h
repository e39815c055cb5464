#pragma once

#include "Engine/Scene/Component.h"

/// Stands its object upright on the screen, with its face to a camera that looks straight down, however its parent
/// turns. The parent's heading shows as a turn to the side, and its height as size.
class CreatureFigure : public Component {
public:
    Ref<Object> shadow; ///< Kept flat on the ground, under the feet.

private:
    void OnLateUpdate() override;

    float yaw_ = 0;
    float age_ = 0;
};
