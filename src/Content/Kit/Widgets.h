// The pieces that every screen is made of. Each adds a child to `parent` and returns its main component.
#pragma once

#include "Content/Kit/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Tessaline/Core/AnimatedButton.h"

Image& AddImage(Object& parent, const Box& box, Sprite sprite, Color tint = kWhite);
Image& AddImage(Object& parent, const Box& box, const std::string& picture, Color tint = kWhite);
Text& AddText(Object& parent, const Box& box, Caption caption, const TextStyle& style);

// Buttons. Put anything more on `button.face`. Where a component wires the button itself, pass `Named("Operation")`.
inline Action Named(std::string name) { return {std::move(name), {}, {}}; }
AnimatedButton& AddButton(Object& parent, const Box& box, Sprite background, const Action& action);
AnimatedButton& AddTextButton(Object& parent, const Box& box, Tone tone, Caption label, const Action& action);
AnimatedButton& AddIconButton(Object& parent, const Box& box, Tone tone, Sprite icon, const Action& action);
AnimatedButton& AddCloseButton(Object& parent, Vec2 anchor, float x, float y, const Action& action);
/// Fires at once, and as often as it is pressed.
Button& AddPlainButton(Object& parent, const Box& box, Sprite background, const Action& action);
/// The label of a button in `tone`.
Text& AddLabel(Button& button, Tone tone, Caption label);
/// A label followed by a coin and a price; returns the price's text.
Text& AddCoinPrice(Button& button, Tone tone, Caption label, int price);

/// A red disc with a count, centred at (x, y) from a point of the parent. The text's parent is the disc.
Text& AddBadge(Object& parent, Vec2 anchor, float x, float y, Caption count, float size = 66);
/// The small green "+" that leads to a shop.
Image& AddPlusBadge(Object& parent, Vec2 anchor, float x, float y, float size = 66);
/// A dark capsule with a text, and an icon over its left end unless that is null. The text's parent is the capsule.
Text& AddCounter(Object& parent, const Box& box, Sprite icon, Caption value);
/// A title on a coloured plate. The text's parent is the plate.
Text& AddRibbon(Object& parent, const Box& box, Tone tone, Caption title);
Slider& AddProgressBar(Object& parent, const Box& box, Tone tone);
TextInput& AddTextInput(Object& parent, const Box& box, std::string name);

Stack& AddRow(Object& parent, const Box& box, float gap);
Stack& AddColumn(Object& parent, const Box& box, float gap);
/// A scroll view whose content is a column that grows with its children.
ScrollView& AddScrollList(Object& parent, const Box& box, float gap, float padding = 24);

/// Slowly turning beams of light, to put behind a prize.
Image& AddRays(Object& parent, const Box& box, Color tint = kWhite.WithAlpha(0.3f));
/// An animator whose trigger "Pressed" makes the object jump in size.
Animator& AddBump(Object& object, float scale = 1.12f);
/// Plays `clip` over and over.
Animator& AddIdleMotion(Object& object, Clip clip);
/// Makes `root` a popup that fills the canvas, with the states "Open" and "Close": it fades, and `window` springs.
Animator& AddPopupMotion(Object& root, Ref<Object> window);
