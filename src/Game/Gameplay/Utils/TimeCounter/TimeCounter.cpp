/*
 * Runs a countdown frame by frame. StartTime sets the remaining and the total time, OnUpdate
 * drains the remainder while the counter runs and no hold is alive, and Warn adds sound and a
 * pulse near the end. A hold needs no release call, as it stops counting once its lifetime is
 * over.
 */
#include "Game/Gameplay/Utils/TimeCounter/TimeCounter.h"

#include "Engine/Core/Clock.h"
#include "Engine/Storage/StoredSettings.h"
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/Utils/TimeCounter/TimeCounterAddons.h"

namespace {

constexpr float kWarningTime = 10;
constexpr float kPulseTime = 0.3f;

} // namespace

bool TimeCounter::IsCounting() const { return TimerIsRunning && !IsHeld(); }

bool TimeCounter::IsHeld() const { return std::ranges::any_of(holds_, &Lifetime::Alive); }

void TimeCounter::StartTime(int time) {
    TimerIsRunning = true;
    RemainingDuration = Duration = float(time);
}

void TimeCounter::StopTime() {
    audioSource->Stop();
    TimerIsRunning = false;
}

void TimeCounter::HoldWhile(Lifetime hold) {
    std::erase_if(holds_, [](Lifetime each) { return !each.Alive(); });
    holds_.push_back(hold);
    audioSource->Stop();
}

void TimeCounter::AddTime(int time, std::function<void()> added) {
    DelayedCall(*this, 0.3f, [this, time, added = std::move(added)] {
        // Duration is left alone, so the share is still measured against the starting time: 30 of
        // 60 seconds left plus 15 gives 0.75.
        RemainingDuration += float(time);
        if (added)
            added();
    });
}

std::optional<std::string> TimeCounter::GetConvertedDurationValue() const {
    if (const auto display = object().Get<TimeCounterDisplayAddon>())
        return display->GetConvertedTimeText();
    Log::Error("There is no time displayer");
    return std::nullopt;
}

void TimeCounter::OnUpdate() {
    if (!IsCounting())
        return;
    if (RemainingDuration < 0) {
        Log::Info("Time has run out!");
        // Listeners still see the running flag and a remainder below zero; the lines after the
        // raise then overwrite both.
        OnTimeRunOut.Raise();
        RemainingDuration = 0;
        TimerIsRunning = false;
        return;
    }
    RemainingDuration -= Clock::Delta();
    NormalizedTimeValue = Duration > 0 ? RemainingDuration / Duration : 0;
    if (RemainingDuration < kWarningTime)
        Warn();
}

void TimeCounter::Warn() {
    // Again after every stop, as the clock goes on from a pause or a paid continue.
    if (!audioSource->IsPlaying()) {
        audioSource->loop = true;
        audioSource->mute = StoredSettings::GetInt("sound_enabled") != 1;
        audioSource->Play();
    }
    const int second = int(std::floor(RemainingDuration));
    // The pulse comes once a second: 9.9 and 9.1 both floor to 9, and 8.9 is the next change.
    if (std::exchange(lastSecond, second) == second)
        return;
    KillTweens(*timeText);
    ScaleTo(timeText->SetLocalScale(1), 1.2f, kPulseTime).Loops(2, Loop::Yoyo);
    Sequence(*this).Append(FadeTo(lowTimeRedImage, 1, kPulseTime)).Append(FadeTo(lowTimeRedImage, 0, kPulseTime));
}
