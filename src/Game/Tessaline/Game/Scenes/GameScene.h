#pragma once

#include "Game/Info/UIInfo.h"

namespace Tessaline::Game::Scenes {

/// The framework's root controller for a board scene. This game's levels have a `GameSceneHandler` instead.
class GameScene : public BaseScene {
public:
    void CheckTokenLevelForInfo() {
        UIInfo::Show(*this, "Boosters have been added to your account. When you reach the booster usage level, your "
                            "rights will be displayed automatically.");
    }
};

} // namespace Tessaline::Game::Scenes
