#pragma once

#include "Game/Tessaline/Game/Common/CoinsSystem.h"
#include "Game/Tessaline/Game/Common/GameConfiguration.h"
#include "Game/Tessaline/Game/Common/LivesSystem.h"

namespace Tessaline::Game::Common {

/// The way to the configuration and the economy. It lives for the whole run.
class KestraneManager : public Component {
public:
    static inline Ref<KestraneManager> instance;

    GameConfiguration gameConfig;
    Ref<LivesSystem> livesSystem;
    Ref<CoinsSystem> coinsSystem;
    int lastSelectedLevel = 0;
    bool unlockedNextLevel = false;

private:
    void OnCreate() override;
};

/// Creates the `KestraneManager` if there is none yet.
class Loader : public Component {
public:
    Template gameManager;

private:
    void OnCreate() override;
};

} // namespace Tessaline::Game::Common

using Tessaline::Game::Common::KestraneManager;
using Tessaline::Game::Common::Loader;
