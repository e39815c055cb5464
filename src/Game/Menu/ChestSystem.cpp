/*
 * Measures how far the player's stars or levels have moved past the last opened chest, and shows
 * it as a slider or, once full, as a reward button. Initialize copies both marks from the profile,
 * later calls work on the copies, and a press writes the new mark back. CheckForChest settles what
 * is visible and UpdateSlider the bar, so both are called after a mark changes.
 */
#include "Game/Menu/ChestSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Menu/UI/UIChestPopup.h"
#include "Game/Menu/UI/UIFader.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

void ChestSystem::Initialize() {
    const Player& player = Player::ins();
    currentLevel = isStarChest ? player.Star : player.Level;
    lastGiftLevel = isStarChest ? player.playerProperties.chestLastGive2 : player.playerProperties.chestLastGive;
    // Hidden before the idle animation starts, because that freezes the figure by the button's
    // state. CheckForChest below shows the button and unfreezes the figure if the chest is full.
    ShowRewardButton(false);
    PlayIdleAnimation(*chestGraphic, idleString);
    if (!player.FirstRun && MenuManager::Instance()->isReturn)
        CallAfter(2, [this] { InvokeChestCollect(); });
    CheckForChest();
    UpdateSlider();
}

void ChestSystem::ShowRewardButton(bool shown) {
    rewardButton->SetActive(shown);
    progressSlider->object().SetActive(!shown);
}

void ChestSystem::CheckForChest() {
    UIFader& fader = *chestGO->Get<UIFader>();
    chestActive = Progress() != 0;
    if (!chestActive) {
        fader.SetCanvasGroupAlpha(0);
        chestGO->SetActive(false);
    } else if (!RoadManager::Instance()->isTransitionMode) {
        fader.FadeIn();
    }
    // With an interval of 10 and the last gift at 12, level 22 is the first that fills it.
    if (IsFull()) {
        ShowRewardButton(true);
        chestGraphic->frozen = false;
    }
}

void ChestSystem::UpdateSlider() {
    progressSlider->SetMaxValue(float(chestInterval));
    progressSlider->SetValue(float(Progress()));
}

void ChestSystem::OnLevelCompleted() {
    // At the largest int the level stays put instead of overflowing.
    currentLevel = SaturatingSum(currentLevel, 1);
    CheckForChest();
    UpdateSlider();
}

void ChestSystem::OnChestButtonPressed() {
    if (!IsFull() && !isTestMode)
        return;
    FindFirst<MenuScene>()->OpenPopup<UIChestPopup>(
        "Popups/UIChestRewardPopup", [this](UIChestPopup& popup) { popup.isPurpleChest = !isStarChest; }, true, false);
    // Surplus is not carried over: a chest opened at 25 with an interval of 10 is next full at 35.
    lastGiftLevel = currentLevel;
    PlayerProperties& marks = Player::ins().playerProperties;
    isStarChest ? marks.SetChestLastGive2(lastGiftLevel) : marks.SetChestLastGive(lastGiftLevel);

    // The button stays up for another second, but outside test mode a second press finds no
    // progress and returns early.
    CallAfter(1, [this] { ShowRewardButton(false); });
    chestGraphic->SetTrackTime(0);
    chestGraphic->frozen = true;
    UpdateSlider();
    CheckForChest();
}

// The drawn number is cast straight to the enum, so the order of the values in Reward matters.
ChestSystem::Reward ChestSystem::GetReward() const { return isStarChest ? Reward(Random::Int(0, 2)) : Reward::Booster; }

BoosterDefinition ChestSystem::GetRandomReward() const {
    // A copy is filtered, which leaves the configured list whole for later draws at higher levels.
    auto unlocked = boosterItems;
    std::erase_if(unlocked, [](const auto& booster) { return booster->unlockLevel > Player::ins().Level; });
    if (!unlocked.empty())
        return Random::Pick(unlocked);
    Log::Error("Mevcut seviyeye uygun bir booster bulunamadı.");
    return nullptr;
}

void ChestSystem::InvokeChestCollect() {
    DelayedCall(*this, 0.1f, [] { SoundManager::instance->PlaySound("Home-Star-Add"); });
    PlayFirstAnimation();
}

void ChestSystem::PlayFirstAnimation() {
    chestGraphic_Collect->object().SetActive(true);
    chestGraphic->object().SetActive(false);
    chestGraphic->frozen = false;
    chestGraphic_Collect->SetAnimation(collectString, false, BIND(*this, EndCollect));
}

void ChestSystem::EndCollect() {
    chestGraphic->object().SetActive(true);
    // PlayFirstAnimation left this figure unfrozen; the idle call freezes it again unless the
    // reward button is showing.
    PlayIdleAnimation(*chestGraphic, idleString);
    chestGraphic_Collect->object().SetActive(false);
}

void ChestSystem::PlayIdleAnimation(Skeleton& graphic, const std::string& animationName) const {
    graphic.SetAnimation(animationName, true);
    graphic.frozen = !rewardButton->IsActiveSelf();
}

void ChestSystem::PlayOpenAnimation(Skeleton& graphic, const std::string& animationName) {
    graphic.frozen = false;
    graphic.SetAnimation(animationName, true, {"Hold", graphic, [shown = Ref(graphic)] {
                                                   shown->object().SetActive(true);
                                                   shown->frozen = true;
                                               }});
}
