// What the menu widget, the popup and its rows show alike.
#pragma once

#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Event/EventTables.h"

namespace EventDisplay {

/// Sets the slider, and its text to "3/5".
void ShowCount(Slider& slider, Text& text, float count, int required);
/// Counts from the value shown to `count`.
Tween CountTo(Lifetime owner, Ref<Slider> slider, Ref<Text> text, int count, float seconds);
inline bool IsFull(const Slider& slider) { return slider.Value() == slider.MaxValue(); }

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);
/// Of one picture for each reward type, shows that of `type` alone.
void ShowReward(const std::vector<Ref<Object>>& pictures, EventReward::RewardType type);

} // namespace EventDisplay
