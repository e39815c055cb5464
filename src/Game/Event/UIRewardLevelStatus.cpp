/*
 * Draws one reward row from its status and pays the reward when it is clicked. `SetStatus` is the
 * way to change the status, as it also redraws the row, for which the type and value must already
 * be set.
 */
#include "Game/Event/UIRewardLevelStatus.h"

#include "Engine/Animation/Animator.h"
#include "Game/Event/EventDisplay.h"
#include "Game/Event/EventManager.h"

void UIRewardLevelStatus::Initialize() {
    PrepareRewardStatus();
    PrepareRewardContent();
}

void UIRewardLevelStatus::SetStatus(RewardStatus status) {
    rewardStatus = status;
    Initialize();
}

void UIRewardLevelStatus::PrepareRewardStatus() {
    EventDisplay::SetAllActive(statusCurrent, rewardStatus == RewardStatus::Current);
    EventDisplay::SetAllActive(statusLock, rewardStatus == RewardStatus::Lock);
    EventDisplay::SetAllActive(statusFinish, rewardStatus == RewardStatus::Finish);
    EventDisplay::SetAllActive(statusAvailable, rewardStatus == RewardStatus::Available);
}

void UIRewardLevelStatus::PrepareRewardContent() {
    const bool claimed = rewardStatus == RewardStatus::Finish;
    amountArea->SetActive(!claimed);
    // A claimed row shows neither amount nor image, only its finished marks.
    if (claimed)
        return EventDisplay::SetAllActive(rewardImagesList, false);
    rewardText->SetText(std::to_string(rewardValue));
    EventDisplay::ShowReward(rewardImagesList, rewardType);
}

void UIRewardLevelStatus::OnClickRewardButton() {
    // The current stage's reward can be taken as well as those of earlier stages.
    if (rewardStatus == RewardStatus::Available || rewardStatus == RewardStatus::Current)
        return GiveReward();
    if (rewardStatus == RewardStatus::Lock)
        LockImageAnimate();
    else
        Log::Info("Reward Verilemedi .Claim image animation started");
    Log::Info("Olumsuz Ses Çal");
}

void UIRewardLevelStatus::GiveReward() {
    EventManager& manager = *EventManager::Instance();
    // After the cycle has ended, the index would mark a reward of the new cycle as taken. The
    // reward is still given, but without a mark.
    if (cycle.Alive())
        manager.UpdateClaimData(claimIndex);
    manager.GiveReward(rewardType, rewardValue);
    // A further click then finds the row finished and gives nothing.
    SetStatus(RewardStatus::Finish);
    Log::Error("Olumlu Ses Çal");
    onClaimed.Raise();
}

void UIRewardLevelStatus::LockImageAnimate() { lockImage->Play("RotateLock"); }
