#pragma once

#include "Engine/Storage/Record.h"

#include <memory>
#include <string>
#include <vector>

/// One kind of object in a level. Its template lies at "Items/<categoryName>/<id>".
struct ItemLevelData {
    std::string id;
    std::string categoryName;
    int count = 0;

    void Fields(auto&& visit) { FIELD(id), FIELD(categoryName), FIELD(count); }
};

/// One kind of field creature in a level, by the `boosterID` of its definition.
struct FloorBooster {
    int id = 0;
    int count = 0;

    void Fields(auto&& visit) { FIELD(id), FIELD(count); }
};

struct LevelDataItem {
    int level = 0;    ///< For the author only: levels are found by position.
    int duration = 0; ///< Seconds.
    std::vector<ItemLevelData> goals;
    std::vector<ItemLevelData> board;
    std::vector<FloorBooster> floorBoosters;
    /// The menu's label for the level, a translation term: "Easy", "Medium", "Hard" or "VeryHard". The level
    /// generator gives it by the number of goal objects; tools read it too.
    std::string difficulty;
    /// Where the goal objects lie in the pile. Below 0, as when the key is missing, they are scattered through all of
    /// it. Otherwise they lie at the bottom of the pile with this chance, drawn as the level starts, and at its top
    /// where they do not.
    float buriedGoals = -1;

    void Fields(auto&& visit) {
        FIELD(level), FIELD(duration), FIELD(goals), FIELD(board), FIELD(floorBoosters), FIELD(difficulty),
            FIELD(buriedGoals);
    }
};

/// Shared, so that a level in play keeps its record when the list is read again.
using LevelRecord = std::shared_ptr<const LevelDataItem>;

struct LevelSO {
    std::vector<LevelRecord> data;
};
