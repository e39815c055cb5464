// Displays of the `TimeCounter` on the same object. They follow it only while it is running.
#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

enum class TimeDisplayFormat { MinutesAndSeconds, Seconds };

class TimeCounterDisplayAddon : public Component {
public:
    Ref<Text> _timeText;
    TimeDisplayFormat _displayFormat = TimeDisplayFormat::MinutesAndSeconds;
    std::string timeValue;

    std::string GetConvertedTimeText();
    /// Shows the next whole second up.
    std::string GetTimeText(float timeToDisplay, TimeDisplayFormat format);

private:
    void OnUpdate() override;
};

class TimeCounterProgressbarAddon : public Component {
public:
    Ref<Image> _progressbarImage;

private:
    void OnUpdate() override;
};
