/*
 * Hands progress to the GLM easing function for the chosen curve, after settling the ends itself.
 * GLM's functions expect 0 to 1, so the early returns keep overshooting progress away from them
 * and make both ends exact. Between the ends, the Back and Elastic curves can leave the range 0 to
 * 1.
 */
#include "Engine/Tween/Ease.h"

#include <glm/gtx/easing.hpp>

float Evaluate(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InSine: return glm::sineEaseIn(progress);
    case Ease::OutSine: return glm::sineEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InOutCubic: return glm::cubicEaseInOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::InOutBack: return glm::backEaseInOut(progress);
    case Ease::OutElastic: return glm::elasticEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return progress;
}
