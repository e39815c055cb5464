#pragma once

#include "Engine/Render/Sprite.h"

#include <algorithm>

inline constexpr int kEventStages = 15;

/// One row of a stage table: what reaching its stage takes and gives.
struct EventReward {
    enum class RewardType {
        Money,
        Health,
        Magnet,
        Undo,
        FreezeTime,
        Shuffle,
        Burrow,
        SuperLightning,
        ExtraTime,
        Laser
    };
    enum class RewardStatus { Lock, Available, Current, Finish };
    static constexpr int kRewardTypes = 10;

    int rewardLevel = 0;
    int requiredCollectedItem = 5; ///< To complete the stage before this row's.
    RewardType rewardType = RewardType::Money;
    RewardStatus rewardStatus = RewardStatus::Lock;
    int rewardValue = 0;
    bool isClaimed = false;
    int targetObjectID = 0;
};

/// The event as it is for a range of player levels.
struct EventChangeLevel {
    std::string eventName; ///< A term.
    int eventStartLevel = 1;
    int eventEndLevel = 20;                ///< The first level past the range.
    std::vector<Sprite> targetObjectsList; ///< Each named "<template>+<category>".
    Sprite eventBannerSprite;
    std::vector<EventReward> rewardTable; ///< Row k - 1 belongs to stage k.

    /// The row that `stage` works towards.
    const EventReward& TargetOf(int stage) const { return rewardTable.at(std::min(stage, kEventStages - 1)); }
};
