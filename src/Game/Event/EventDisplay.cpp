/*
 * Keeps a slider and its "count/required" text in step, at once or through a tween, and switches
 * groups of objects.
 */
#include "Game/Event/EventDisplay.h"

#include <cmath>

namespace EventDisplay {

void ShowCount(Slider& slider, Text& text, float count, int required) {
    // The maximum goes first, because SetValue clamps to it: 3 of 5 would stop at an old maximum
    // of 1.
    slider.SetMaxValue(float(required));
    slider.SetValue(count);
    text.SetText(fmt::format("{}/{}", std::lrint(count), required));
}

Tween CountTo(Lifetime owner, Ref<Slider> slider, Ref<Text> text, int count, float seconds) {
    // The required number is read back from the slider, so its maximum must be set before the
    // tween runs.
    return TweenValue(
        owner, [=] { return slider->Value(); },
        [=](float value) { ShowCount(*slider, *text, value, int(slider->MaxValue())); }, float(count), seconds);
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        object->SetActive(active);
}

void ShowReward(const std::vector<Ref<Object>>& pictures, EventReward::RewardType type) {
    // A type beyond the list hides every picture.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->SetActive(i == std::size_t(type));
}

} // namespace EventDisplay
