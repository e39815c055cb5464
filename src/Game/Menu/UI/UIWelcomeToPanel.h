#pragma once

#include "Engine/Ui/Text.h"

/// The banner that greets the car in a new city.
class UIWelcomeToPanel : public Component {
public:
    Ref<Text> locationText;
    Ref<Object> flagRect; ///< Carries the flag's image.
    float waveDuration = 1;
    float waveIntensity = 30;
    float scaleIntensity = 0.1f;

    void Initialize();
    void StartWaving();
};
