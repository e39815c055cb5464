#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Slider.h"
#include "Game/Data/Scriptables/BoosterItemScriptable.h"

/// A chest of the menu that fills with stars or levels. The marks in the profile are its only stored state.
class ChestSystem : public Component {
public:
    enum class Reward { Coins, Lives, Booster };

    bool isTestMode = false; ///< Opens whether it is full or not.
    bool isStarChest = false;
    int chestInterval = 10; ///< Levels, or stars for the star chest, from one chest to the next.
    bool chestActive = false;

    Ref<Object> chestGO; ///< It has a `UIFader`.
    Ref<Skeleton> chestGraphic;
    Ref<Skeleton> chestGraphic_Collect;
    Ref<Slider> progressSlider;
    Ref<Object> rewardButton;
    std::string idleString;
    std::string collectString;
    std::string openString;
    std::vector<BoosterDefinition> boosterItems;

    void Initialize();
    void OnChestButtonPressed();
    Reward GetReward() const;
    /// One of its boosters that the player has unlocked; null when there is none.
    BoosterDefinition GetRandomReward() const;

    void CheckForChest();
    void UpdateSlider();
    void OnLevelCompleted();
    void CheckChestsStatus() { CheckForChest(); }

    void InvokeChestCollect();
    void InvokeChestOpen() {}
    void PlayFirstAnimation();
    void PlayIdleAnimation(Skeleton& graphic, const std::string& animationName) const;
    static void PlayOpenAnimation(Skeleton& graphic, const std::string& animationName);

private:
    std::int64_t Progress() const { return std::int64_t(currentLevel) - lastGiftLevel; }
    bool IsFull() const { return Progress() >= chestInterval; }
    void ShowRewardButton(bool shown);
    void EndCollect();

    int currentLevel = 1; ///< Stars, for the star chest.
    int lastGiftLevel = 1;
};
