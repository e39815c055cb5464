#pragma once

#include "Engine/Scene/Component.h"

/// Fixes the frame rate, and moves the render scale with the rate that is reached.
class DynamicRenderScale : public Component {
public:
    float targetFPS = 60; ///< Frames a second.
    float tolerance = 5;  ///< Frames a second.
    float adjustmentStep = 0.05f;
    float minRenderScale = 0.5f;
    float maxRenderScale = 1.5f;
    float checkInterval = 2;    ///< Seconds.
    float currentScaleView = 1; ///< The scale before the last adjustment.

    void AdjustRenderScale(float currentFPS);

private:
    void OnCreate() override;
    void OnUpdate() override;

    float timer = 0;
    int frameCount = 0;
    float fpsSum = 0;
};
