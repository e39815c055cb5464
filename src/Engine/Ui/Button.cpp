/*
 * Turns presses into a squeeze of `face` and clicks into `onClick`, which is raised only while
 * `IsReady()` holds.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Tween/Motions.h"

Button& Button::Bind(const Action& action) {
    if (name.empty())
        name = action.name;
    if (action.call)
        onClick.Subscribe(action.owner, action.call);
    return *this;
}

void Button::OnPressChanged(bool held) {
    // Ends the opposite squeeze, which would otherwise fight over the scale. Other tweens that
    // target the face stop as well.
    KillTweens(face.Life());
    if (held && interactable)
        ScaleTo(face, 0.93f, 0.06f).InRealTime();
    else
        ScaleTo(face, 1.f, 0.18f).With(Ease::OutBack).InRealTime();
}

void Button::OnClick() {
    if (IsReady())
        onClick.Raise();
}

void Button::OnCollect(DrawList& list) {
    Pressable::OnCollect(list);
    if (!interactable && dimsWhenOff)
        list.State().tint = list.State().tint * Rgb(0xB4B4BE);
}
