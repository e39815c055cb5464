#pragma once

#include "Engine/Render/Graphic.h"

/// Fades one element of the menu in and out. Faded out, its object is inactive.
class UIFader : public Component {
public:
    Ref<Group> canvasGroup;
    float fadeDuration = 1;   ///< Seconds.
    bool onStartFade = false; ///< Fades in from nothing when it starts.
    float onStartDelay = 1;   ///< Before every fade.

    void FadeIn();
    void FadeOut();
    void FadeInAnother();
    void InvokeFadeInCoroutine();
    void SetCanvasGroupAlpha(float alpha) { canvasGroup->alpha = alpha; }

private:
    void OnStart() override { FadeInAnother(); }
    void StartFadeInCoroutine();
    void ReplaceFade(float end, bool deactivateOnEnd);
    Task<> FadeCanvasGroup(Ref<Group> cg, float start, float end, float duration, float delay, bool deactivateOnEnd);

    TaskHandle fadeCoroutine;
};
