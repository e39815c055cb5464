#pragma once

#include "Engine/Scene/Object.h"

/// A base for shops that makes their pictures wiggle one after the other, for ever. A picture with a `Shine` gleams
/// meanwhile.
class PictureWiggle {
public:
    std::vector<Ref<Object>> images;
    float rotationAmount = 15;       ///< Degrees.
    float scaleAmount = 0.2f;        ///< Added to a scale of 1.
    float animationDuration = 0.5f;  ///< Seconds a step.
    float delayBetweenImages = 0.2f; ///< Seconds.

    void StartImageAnimationSequence();
    void AnimateImage(Ref<Object> element);

protected:
    Span sequenceList;
};
