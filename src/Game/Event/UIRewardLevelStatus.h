#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Event/EventTables.h"

class Animator;

/// One stage's row on the event's reward track.
class UIRewardLevelStatus : public Component {
public:
    using RewardStatus = EventReward::RewardStatus;

    RewardStatus rewardStatus = RewardStatus::Lock;
    EventReward::RewardType rewardType = EventReward::RewardType::Money;
    int rewardValue = 0;
    int rewardButtonIndex = 0; ///< The stage.
    int claimIndex = 1;
    /// The cycle that the row was made in. A popup can outlast it: what was earned can then still be claimed.
    Lifetime cycle;

    // Each is shown in its state alone.
    std::vector<Ref<Object>> statusCurrent;
    std::vector<Ref<Object>> statusLock;
    std::vector<Ref<Object>> statusFinish;
    std::vector<Ref<Object>> statusAvailable;

    Ref<Text> levelText;
    Ref<Text> rewardText;
    Ref<Text> rewardTypeText;
    Ref<Object> amountArea;
    Ref<Animator> lockImage;
    std::vector<Ref<Object>> rewardImagesList; ///< By reward type.
    Event<> onClaimed;

    void Initialize();
    void SetStatus(RewardStatus status);
    void PrepareRewardStatus();
    void PrepareRewardContent();

    void OnClickRewardButton();
    void GiveReward();
    void LockImageAnimate();
};
