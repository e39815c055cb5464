/*
 * Draws the counter's state into a text and a progress image on each frame while its running flag
 * is set. Holds are not looked at, so a held counter is redrawn with the same values.
 */
#include "Game/Gameplay/Utils/TimeCounter/TimeCounterAddons.h"

#include "Game/Gameplay/Utils/TimeCounter/TimeCounter.h"

std::string TimeCounterDisplayAddon::GetConvertedTimeText() {
    return GetTimeText(object().Get<TimeCounter>()->RemainingDuration, _displayFormat);
}

std::string TimeCounterDisplayAddon::GetTimeText(float timeToDisplay, TimeDisplayFormat format) {
    // 59.2 gives 60 and reads "1:00". A remainder just below zero, such as -0.01, gives 0 and
    // reads "0:00".
    const int shown = int(std::floor(timeToDisplay + 1));
    switch (format) {
    case TimeDisplayFormat::MinutesAndSeconds: return timeValue = fmt::format("{}:{:02}", shown / 60, shown % 60);
    case TimeDisplayFormat::Seconds: return timeValue = std::to_string(shown % 60);
    }
    throw std::invalid_argument("format");
}

void TimeCounterDisplayAddon::OnUpdate() {
    // A clock that has run out is set to exactly 0, which would be rounded up to "0:01".
    if (const auto counter = object().Get<TimeCounter>(); counter->TimerIsRunning && counter->RemainingDuration != 0)
        _timeText->SetText(GetConvertedTimeText());
}

void TimeCounterProgressbarAddon::OnUpdate() {
    if (const auto counter = object().Get<TimeCounter>(); counter->TimerIsRunning)
        _progressbarImage->fillAmount = counter->NormalizedTimeValue;
}
