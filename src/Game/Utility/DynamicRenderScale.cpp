/*
 * Averages the frame rate over each interval, then moves the render scale one step.
 */
#include "Game/Utility/DynamicRenderScale.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Screen.h"

void DynamicRenderScale::OnCreate() {
    object().KeepAcrossScenes();
    Screen::Get().targetFrameRate = int(targetFPS);
}

void DynamicRenderScale::OnUpdate() {
    const float frameTime = Clock::RealDelta();
    // A zero frame time would divide by zero below.
    if (frameTime <= 0)
        return;
    ++frameCount;
    // Sums the rates of single frames: 0.01 s and 0.03 s average about 67, not 50.
    fpsSum += 1 / frameTime;
    timer += frameTime;
    if (timer < checkInterval)
        return;
    AdjustRenderScale(fpsSum / float(frameCount));
    fpsSum = timer = 0;
    frameCount = 0;
}

void DynamicRenderScale::AdjustRenderScale(float currentFPS) {
    float& scale = Screen::Get().renderScale;
    currentScaleView = scale;
    // By default, below 55 lowers the scale, above 65 raises it, and anything between returns it
    // to 1 at once.
    if (currentFPS < targetFPS - tolerance)
        scale = std::max(scale - adjustmentStep, minRenderScale);
    else if (currentFPS > targetFPS + tolerance)
        scale = std::min(scale + adjustmentStep, maxRenderScale);
    else
        scale = std::clamp(1.f, minRenderScale, maxRenderScale);
}
