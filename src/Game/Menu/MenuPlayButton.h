#pragma once

#include "Engine/Scene/Component.h"

/// A plain way into a level: it fades nothing, and goes by the stored setting "num_lives" alone.
class MenuPlayButton : public Component {
public:
    int numLevel = 0;

    void OnButtonPressed();
    void OnButtonPressedDelayed(float delay) { StartRoutine(PressAfter(delay)); }

private:
    Task<> PressAfter(float delay);
};
