/*
 * Runs a fade as a coroutine that waits, moves the group's alpha frame by frame and, after a
 * fade-out, switches the object off. FadeIn and FadeOut share one handle, so a new fade replaces
 * the one in progress.
 */
#include "Game/Menu/UI/UIFader.h"

#include "Engine/Core/Clock.h"

void UIFader::FadeIn() {
    // A fade-out that ended before the call below would switch the object off and leave it invisible for good.
    fadeCoroutine.Stop();
    object().SetActive(true);
    CallAfter(0.01f, [this] { StartFadeInCoroutine(); });
}

void UIFader::FadeOut() {
    object().SetActive(true);
    ReplaceFade(0, true);
}

void UIFader::FadeInAnother() {
    if (!onStartFade)
        return;
    SetCanvasGroupAlpha(0);
    FadeIn();
}

void UIFader::InvokeFadeInCoroutine() {
    StartRoutine(FadeCanvasGroup(canvasGroup, canvasGroup->alpha, 1, 1, 0.1f, false));
}

void UIFader::StartFadeInCoroutine() {
    if (canvasGroup->object().IsActive())
        return ReplaceFade(1, false);
    canvasGroup->object().SetActive(true);
    SetCanvasGroupAlpha(0);
}

void UIFader::ReplaceFade(float end, bool deactivateOnEnd) {
    fadeCoroutine.Stop();
    // Starts from the present alpha, so a fade reversed at 0.4 goes on from 0.4 without a jump.
    fadeCoroutine = StartRoutine(
        FadeCanvasGroup(canvasGroup, canvasGroup->alpha, end, fadeDuration, onStartDelay, deactivateOnEnd));
}

Task<> UIFader::FadeCanvasGroup(Ref<Group> cg, float start, float end, float duration, float delay,
                                bool deactivateOnEnd) {
    co_await Wait(delay);
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Clock::Delta();
        // The clamp keeps a long last frame from passing `end`.
        cg->alpha = Lerp(start, end, Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    cg->alpha = end;
    if (deactivateOnEnd)
        object().SetActive(false);
}
