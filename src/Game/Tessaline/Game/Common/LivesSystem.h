#pragma once

#include "Engine/Scene/Component.h"

namespace Tessaline::Game::Common {

/// Takes and gives lives, and counts down to the next one while they are below the maximum.
class LivesSystem : public Component {
public:
    void AddLife();
    void RemoveLife();
    void RefillLives();
    /// Credits the lives that fell due while the game was closed.
    void CheckLives();

    void StartCountdown(int timeToNextLife);
    void StopCountdown();
    static void SetTimeToNextLife(int seconds);

    /// `updated` takes the seconds left and the lives, `finished` the lives. The present state is reported at once.
    void Subscribe(Lifetime owner, std::function<void(int, int)> updated, std::function<void(int)> finished);
    void Unsubscribe(Lifetime owner);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnQuit() override;

    int timeSpan = 0;
    bool runningCountdown = false;
    float accTime = 0;
    Event<int, int> onCountdownUpdated;
    Event<int> onCountdownFinished;
};

} // namespace Tessaline::Game::Common

using Tessaline::Game::Common::LivesSystem;
