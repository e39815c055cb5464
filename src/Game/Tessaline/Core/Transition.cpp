/*
 * Covers the screen with a colour, loads the scene while it is opaque and uncovers it again, each
 * half taking `duration / 2`.
 */
#include "Game/Tessaline/Core/Transition.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

void Transition::LoadLevel(const std::string& level, float duration, Color fadeColor) {
    if (canvasObject)
        return;
    canvasObject = NewCanvas("TransitionCanvas", 1000);
    // The fade runs on this canvas, which must survive the load to finish and then destroy itself.
    canvasObject->KeepAcrossScenes();
    canvasObject->Child("Transition", Box::Fill()).Add<Transition>().StartFade(level, duration, fadeColor);
}

Task<> Transition::Fade(std::string level, float duration, Color fadeColor) {
    const Ref m_overlay = object().Add<Image>(nullptr, fadeColor.WithAlpha(0));
    co_await FadeTo(m_overlay, 1, duration / 2).With(Ease::Linear);
    Scenes::Load(level);
    co_await NextFrame();
    co_await FadeTo(m_overlay, 0, duration / 2).With(Ease::Linear);
    object().Root().Destroy();
}
