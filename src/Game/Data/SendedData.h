#pragma once

#include "Game/Data/LevelData.h"
#include "Game/Profile/TokensType.h"

/// A row of the pre-level booster table: the kind, the level that unlocks it, and the tokens held.
struct SendedBooster {
    TokensType tokenType = TokensType::None;
    int requireLevel = 0;
    int amount = 0;
};

/// What the menu hands to the play scene.
struct SendedData {
    int currentLevel = 0;
    LevelRecord levelData;
    std::vector<SendedBooster> sendedBoostList;
    std::vector<int> selectedBoosterIDs; ///< `TokensType` values, in picking order.
    int sendedLive = 0;
    bool isEventActive = false;
    std::string eventTaskID; ///< "<template name>+<category>".
};
