#pragma once

#include "Game/Tessaline/Game/UI/BuyLivesBar.h"
#include "Game/Utility/Singleton.h"

/// The unlimited-lives timer, kept in a persistent countdown and shown in the lives bar.
class EndlessLife : public Orvenne::Singleton<EndlessLife> {
public:
    std::string _uid;
    int _eventTotalDuration = 1800; ///< Seconds.
    bool _isEventActive = false;
    int _remainingTime = 0;
    std::string _debugTimeText; ///< What the lives bar shows while it runs.
    /// At every change of the time left, and when it runs out.
    Event<> onTimeChanged;

    /// Takes up the countdown and the scene's lives bar.
    void Initialize();
    void AddEndlessTime(int amountDuration);
    int SecondsLeft() const;

    void StartNewTime();
    void ContinueTime();
    void TimeRefresh();
    void StopTime();
    static void FadeInOut(Ref<Group> group, float fadeDuration, float targetAlpha);

private:
    void ShowInBar(bool endless);

    Ref<BuyLivesBar> bar_;
};
