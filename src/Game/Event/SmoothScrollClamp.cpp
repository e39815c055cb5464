/*
 * Watches the scroll offset each frame and, once it passes a tolerance, locks the view, waits, and
 * eases it back to the matching limit.
 */
#include "Game/Event/SmoothScrollClamp.h"

#include "Engine/Core/Clock.h"

void SmoothScrollClamp::OnUpdate() {
    // The routine runs over many frames; without this check each of them would start another one.
    if (isClamping)
        return;
    if (scrollRect->Offset() < maxTolerance)
        StartRoutine(Clamp(maxPosY));
    else if (scrollRect->Offset() > minTolerance)
        StartRoutine(Clamp(minPosY));
}

Task<> SmoothScrollClamp::Clamp(float target) {
    const float start = scrollRect->Offset();
    scrollRect->SetOffset(start);
    SetClamping(true);
    co_await Wait(delayDuration);
    for (float elapsed = 0; elapsed < clampDuration; elapsed += Clock::Delta()) {
        scrollRect->SetOffset(Lerp(start, target, elapsed / clampDuration));
        co_await NextFrame();
    }
    // The loop stops short of the full fraction, so the exact target is set here.
    scrollRect->SetOffset(target);
    SetClamping(false);
}

void SmoothScrollClamp::SetClamping(bool clamping) {
    isClamping = clamping;
    // A drag that is under way goes on reaching a disabled view.
    scrollRect->draggable = !clamping;
    scrollRect->SetEnabled(!clamping);
}
