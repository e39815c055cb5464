#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Text.h"

class UIFader;

/// Runs a timed offer's endless cycle, in which it is on sale for a day and then pauses, and shows its menu
/// button accordingly. It belongs on an object that stays active while the button is hidden.
class UIOfferMenuItem : public Component {
public:
    static constexpr const char* kNoTimeLeft = "00:00:00";

    std::string _uid;                   ///< Of its countdown.
    int _eventTotalDuration = 108000;   ///< Seconds of one cycle.
    int _activePhaseDuration = 86400;   ///< At the start of the cycle.
    int _inactivePhaseDuration = 21600; ///< For information: the pause is the rest of the cycle.
    Ref<Text> timeText;
    /// When the day on sale is over.
    Event<> onSaleEnded;
    /// Whenever the button's time is written, so that what else shows it agrees to the second.
    Event<> onTimeShown;
    std::string firstAnimation;
    std::string loopAnimation;
    float loopInterval = 30; ///< Seconds between two plays of the loop.

    void Initialize();
    void InitializeEvent();
    void StartNewEvent();
    void TimeRefresh();
    void CheckEventPhase();
    void ActivateEvent();
    void DeactivateEvent();
    void ResetTimers() { _elapsedTime = 0; }

    // These do nothing during the pause.
    void FadeIn();
    void FadeOut();

    void PlayFirstAnimation();
    void PlayLoopAnimation();

    /// What the button last showed while the offer was on sale, and zero once it is over.
    const std::string& activeTimeText() const { return _activeTimeText; }

private:
    virtual UIFader& ButtonFader() const = 0;
    /// May be empty.
    virtual Ref<Skeleton> Figure() const = 0;

    bool _isEventActive = false;
    int _elapsedTime = 0;
    std::string _activeTimeText;
    TaskHandle refresh_;
};

class UINewyorkMenuItem : public UIOfferMenuItem {
public:
    Ref<Skeleton> gorillaGraphic;

private:
    Ref<Skeleton> Figure() const override { return gorillaGraphic; }
    UIFader& ButtonFader() const override;
};

class UIThorMenuItem : public UIOfferMenuItem {
public:
    Ref<Skeleton> thorGraphic;

private:
    Ref<Skeleton> Figure() const override { return thorGraphic; }
    UIFader& ButtonFader() const override;
};
