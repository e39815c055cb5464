#pragma once

#include "Game/TimeTracker/Trackable.h"
#include "Game/Utility/Singleton.h"

/// Ticks the persistent countdowns once a real second, and takes the time away off them at every resume.
class TimeTracker : public Orvenne::Singleton<TimeTracker> {
public:
    /// Does nothing while a countdown of that id is there, ended or not.
    void StartTracking(const std::string& uid, int timeToTrack);
    /// Forgets it; the file is left as it is.
    void StopTracking(const std::string& trackingId);
    Ref<Trackable> GetTrackable(const std::string& trackingId) const;
    static int GetSavedRemainingSeconds(const Trackable& trackable);

private:
    void AwakeSingleton() override;
    void OnPause(bool paused) override;
    void ResumeTracking();
    Task<> Tick();

    std::vector<std::shared_ptr<Trackable>> _trackables;
};
