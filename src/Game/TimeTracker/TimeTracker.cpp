#include "Game/TimeTracker/TimeTracker.h"

#include "Engine/Text/Locale.h"
#include "Game/Profile/PlayerParts.h"

void TimeTracker::AwakeSingleton() {
    for (TrackableRecord& saved : TimeTrackingJSONHelper::ReadFromJSON(TimeTrackingJSONHelper::kFileName))
        _trackables.push_back(std::make_shared<Trackable>(std::move(saved)));
}

void TimeTracker::StartTracking(const std::string& uid, int timeToTrack) {
    if (!GetTrackable(uid))
        _trackables.push_back(std::make_shared<Trackable>(TrackableRecord{.Id = uid, .RemainingSeconds = timeToTrack}));
}

void TimeTracker::StopTracking(const std::string& trackingId) {
    std::erase_if(_trackables, [&](const auto& countdown) { return countdown->Id == trackingId; });
}

Ref<Trackable> TimeTracker::GetTrackable(const std::string& trackingId) const {
    for (const auto& countdown : _trackables)
        if (countdown->Id == trackingId)
            return countdown.get();
    return {};
}

int TimeTracker::GetSavedRemainingSeconds(const Trackable& trackable) {
    auto saved = Clock::ParseIso(trackable.LastSavedDate);
    if (!saved)
        saved = Locale::ParseDateTime(trackable.LastSavedDate);
    const auto away = saved ? std::chrono::duration_cast<std::chrono::seconds>(Clock::UtcNow() - *saved).count() : 0;
    // A clock set back, or a date in the future, counts as no time at all: a countdown never gains.
    return SaturatingSum(trackable.RemainingSeconds, -std::max<std::int64_t>(away, 0));
}

void TimeTracker::OnPause(bool paused) { paused ? StopRoutines() : ResumeTracking(); }

void TimeTracker::ResumeTracking() {
    for (const auto& countdown : _trackables)
        countdown->RemainingSeconds = GetSavedRemainingSeconds(*countdown);
    StartRoutine(Tick());
}

Task<> TimeTracker::Tick() {
    // Counted from the schedule, or every tick would come a fraction of a frame late and hours would run long.
    for (double due = Clock::RealNow() + 1;; due += 1) {
        {
            const TimeTrackingJSONHelper::OneWrite oneWrite;
            // A copy, since a listener of one that ends may start or stop others.
            for (const auto& countdown : std::vector(_trackables))
                countdown->DecreaseSeconds(1);
        }
        co_await WaitRealTime(float(due - Clock::RealNow()));
    }
}
