#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Ui/Image.h"

/// The countdown of a level, with its warning in the last ten seconds.
class TimeCounter : public Component {
public:
    static inline Event<> OnTimeRunOut;

    Ref<AudioSource> audioSource;
    Ref<Image> lowTimeRedImage;
    Ref<Object> timeText;

    bool TimerIsRunning = false;
    float RemainingDuration = 0;
    float Duration = 0;
    float NormalizedTimeValue = 0;

    /// Running, and not held.
    bool IsCounting() const;
    void StartTime(int time);
    void StopTime();
    void ResumeTime() { TimerIsRunning = true; }
    void HoldWhile(Lifetime hold);
    bool IsHeld() const;
    /// The seconds arrive 0.3 s of real time later, and then `added` is called.
    void AddTime(int time, std::function<void()> added = {});
    float GetTotalDuration() const { return Duration; }
    std::optional<std::string> GetConvertedDurationValue() const;

private:
    void OnUpdate() override;
    void Warn();

    std::vector<Lifetime> holds_;
    int lastSecond = -1;
};
