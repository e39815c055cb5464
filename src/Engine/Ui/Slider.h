#pragma once

#include "Engine/Scene/Component.h"

/// Shows a value by stretching `fill` over that share of the fill's parent.
class Slider : public Component {
public:
    Ref<Object> fill;
    bool fillsUpward = false;

    float Value() const { return value_; }
    float MaxValue() const { return maxValue_; }
    /// The value is kept between 0 and the maximum.
    void SetValue(float value) { value_ = glm::clamp(value, 0.f, maxValue_); }
    void SetMaxValue(float maxValue);

private:
    void OnLayout() override;

    float value_ = 0;
    float maxValue_ = 1;
};
