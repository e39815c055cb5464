#pragma once

#include "Engine/Scene/Object.h"

/// Makes a shop's pictures wiggle one after the other, for ever. A picture with a `Shine` gleams meanwhile.
class PictureWiggle {
public:
    std::vector<Ref<Object>> images;
    float rotationAmount = 15;
    float scaleAmount = 0.2f;
    float animationDuration = 0.5f;
    float delayBetweenImages = 0.2f;

    void StartImageAnimationSequence();
    void AnimateImage(Ref<Object> element);
    void Stop() { sequences_.End(); }

private:
    Span sequences_;
};
