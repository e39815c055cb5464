#pragma once

#include "Content/Kit/Widgets.h"

/// Builds the usual popup: a blue window with a title ribbon, a cream card and buttons under it.
/// The window grows with what is added, top to bottom.
class Dialog {
public:
    static constexpr float kCardWidth = 780;
    static constexpr float kRowWidth = 700; ///< What fits on the card.

    Dialog(Object& root, Caption title, Tone ribbon = Tone::Red);

    // On the card.
    Dialog& Picture(const std::string& picture, float height = 260);
    Dialog& Message(Caption message, float height = 170);
    Text& AddMessage(Caption message, float height = 170);
    /// An empty strip to fill by hand.
    Object& Row(float height);

    // Under the card.
    Dialog& Button(Tone tone, Caption label, const Action& action);
    AnimatedButton& AddButton(Tone tone, Caption label, const Action& action);
    AnimatedButton& AddPriceButton(Caption label, int coins, const Action& action);
    Object& Footer(float height);

    Dialog& CloseButton(const Action& action);
    AnimatedButton& AddCloseButton(const Action& action);

    Text& Title() const { return *title_; }
    /// What springs in and out; move it to shift the whole dialog.
    Object& Window() const { return *window_; }
    /// A point at the middle of the card's top edge, for things that stick out above it.
    Object& Top() const { return *top_; }

private:
    Ref<Object> window_;
    Ref<Object> card_;
    Ref<Object> top_;
    Ref<Text> title_;
};
