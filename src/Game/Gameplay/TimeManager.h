#pragma once

#include "Game/Gameplay/Utils/TimeCounter/TimeCounter.h"
#include "Game/Utility/Singleton.h"

/// The level clock as the rest of the level sees it.
class TimeManager : public Orvenne::Singleton<TimeManager> {
public:
    Ref<TimeCounter> _timeCounter;
    Ref<Object> _timeIcon;
    Ref<Object> _timeFreezeIcon;

    /// Ignored during a freeze.
    void StartTime(int time);
    void StopTime() { _timeCounter->StopTime(); }
    /// Ignored during a freeze.
    void ResumeTime();
    /// Keeps the clock still as long as `hold` lives, whatever starts or resumes it meanwhile.
    /// Every popup that pauses or ends the level passes its `WhileOpen()`.
    void HoldWhile(Lifetime hold);
    /// The time of the field's creatures. It stands while the clock is held, so that nothing they do happens
    /// under a popup that pauses or ends the level; unlike the clock it runs through a freeze.
    static const LocalClock& FieldTime();
    /// The seconds arrive 0.3 s of real time later; from then on the level no longer stands for its time out.
    void AddTime(int time);
    /// The seconds come on top of the next `StartTime`, which would wipe out an `AddTime` made before it.
    void AddTimeAtStart(int time) { startBonus_ += time; }
    /// Stops the clock for `freezeTime` seconds, then calls `status` and lets it run.
    void FreezeTime(int freezeTime, std::function<void()> status);
    bool isOnFreeze() const { return frozen_; }

    std::string GetConvertedTime() const { return _timeCounter->GetConvertedDurationValue().value_or(""); }
    float GetRemainingTime() const { return _timeCounter->RemainingDuration; }
    float GetTotalTime() const { return _timeCounter->GetTotalDuration(); }
    void SwapFreezeIcon(bool isFrozen);

    void OnOpenedPanel(bool status) { status ? StopTime() : ResumeTime(); }
    void CheckTutorialStatus(bool status) { OnOpenedPanel(status); }

private:
    void OnEnable() override;
    void OnUpdate() override { fieldTime_.Hold(_timeCounter->IsHeld()); }
    /// The level stands while the game is in the background, even where frames go on, as behind another window.
    void OnPause(bool paused) override { paused ? HoldWhile(away_) : away_.End(); }
    void RunOut();
    Task<> Freeze(int seconds, std::function<void()> status);

    /// From 0:00 until time is added.
    Span timedOut_;
    Span away_;
    LocalClock fieldTime_;
    bool frozen_ = false;
    int startBonus_ = 0;
};
