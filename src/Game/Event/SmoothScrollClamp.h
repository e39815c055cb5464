#pragma once

#include "Engine/Ui/ScrollView.h"

/// Takes a scroll view that has gone past an end away from the player, and brings it back.
class SmoothScrollClamp : public Component {
public:
    Ref<ScrollView> scrollRect;
    float minPosY = 0; ///< Where it returns to from above `minTolerance`.
    float minTolerance = 20;
    float maxPosY = -1900; ///< Where it returns to from below `maxTolerance`.
    float maxTolerance = -1920;
    float clampDuration = 1; ///< Seconds.
    float delayDuration = 1; ///< Seconds.
    bool isClamping = false;

private:
    void OnUpdate() override;
    Task<> Clamp(float target);
    void SetClamping(bool clamping);
};
