/*
 * Opens a chest of one of two kinds and hands over a random reward. The press draws the reward at
 * once and fills in its picture and text, which stay out of sight while the routine plays the
 * opening, fades the chest out and fades the reward in. Boosters are added on the press, coins and
 * lives after a delay; the popup then closes by itself.
 */
#include "Game/Menu/UI/UIChestPopup.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Game/Menu/ChestSystem.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

// Seconds from the press to the payment. The opening routine waits at least 2.5 seconds before its
// next step, so the payment falls due well before the popup closes.
constexpr float kPayDelay = 2;
constexpr float kFadeTime = 0.5f;

} // namespace

void UIChestPopup::OnStart() {
    Popup::OnStart();
    if (!chestGraphic)
        return Log::Error("The chest's skeletal graphic is not assigned");
    headerText->SetText(Term(isPurpleChest ? "Chest" : "StarChest"));
    LoadAllAnimations();
    PlayIdleAnimation();
    FirebaseManager::Instance()->ScreenNameFirebaseCall("ChestPopup");
}

void UIChestPopup::OnUpdate() { shine->Rotate(kForward, rotationSpeed * Clock::Delta()); }

void UIChestPopup::PlayIdleAnimation() {
    // The index only grows, and the remainder wraps it: with 3 idle animations, index 3 plays the
    // first again. The size is checked first because a remainder by 0 is undefined.
    if (const auto& idle = isPurpleChest ? purpleIdleAnimations : standardIdleAnimations; !idle.empty())
        PlayAnimation(idle[currentIdleIndex % idle.size()], true, BIND(*this, OnIdleAnimationComplete));
}

void UIChestPopup::OnIdleAnimationComplete() {
    ++currentIdleIndex;
    PlayIdleAnimation();
}

void UIChestPopup::PlayAnimation(int animationIndex, bool loop, const Action& onComplete) {
    // An index outside the list plays nothing, and `onComplete` is then not called.
    if (animationIndex >= 0 && animationIndex < int(animationNames.size()))
        chestGraphic->SetAnimation(animationNames[animationIndex], loop, onComplete);
}

void UIChestPopup::OnAnimatedButtonTriggered() {
    const auto& opening = isPurpleChest ? purpleActiveAnimations : standardActiveAnimations;
    // A second press during the opening would draw a second reward.
    if (isAnimating || opening.empty())
        return;
    // Drawn before the routine starts, so that picture and text are ready when `nextGraphic`
    // appears.
    SetReward();
    openButton->SetActive(false);
    StartRoutine(PlayActiveAndTransition(opening.front()));
}

void UIChestPopup::SetReward() {
    const MenuScene& menu = *FindFirst<MenuScene>();
    const ChestSystem& chest = *(isPurpleChest ? menu.chestSystemPurple : menu.chestSystemStar);
    const ChestSystem::Reward kind = chest.GetReward();
    if (kind == ChestSystem::Reward::Lives)
        return RewardLives(Random::Int(1, 4));
    // With no booster unlocked yet, the chest pays coins.
    const BoosterDefinition booster = kind == ChestSystem::Reward::Booster ? chest.GetRandomReward() : nullptr;
    if (!booster)
        return RewardCoins(Random::Int(5, 19));
    ShowReward(booster->boosterSprite, Term(booster->boosterName));
    Player::ins().Tokens.AddTokenViaID(booster->boosterID, 1);
}

void UIChestPopup::ShowReward(Sprite picture, Caption words) {
    nextGraphicImage->sprite = std::move(picture);
    rewardText->SetText(std::move(words));
}

void UIChestPopup::RewardCoins(int coins) {
    ShowReward(coinSprite, std::to_string(coins));
    // Only the amount is captured, so paying needs nothing from the popup.
    CallAfter(kPayDelay, [coins] {
        KestraneManager::instance->coinsSystem->BuyCoins(coins);
        FindFirst<BuyCoinsBar>()->StartBarAnimation();
    });
}

void UIChestPopup::RewardLives(int lives) {
    ShowReward(lifeSprite, std::to_string(lives));
    CallAfter(kPayDelay, [lives] {
        // Lives are added one at a time through the lives system.
        for (int i = 0; i < lives; ++i)
            KestraneManager::instance->livesSystem->AddLife();
        FindFirst<BuyLivesBar>()->StartBarAnimation();
    });
}

Task<> UIChestPopup::PlayActiveAndTransition(int animationIndex) {
    isAnimating = true;
    chestGraphic->ClearTrack();
    PlayAnimation(animationIndex, false);
    co_await Wait(2.5f);
    openingParticle->SetActive(true);
    // Comes on top of the 2.5 seconds above.
    co_await Wait(chestGraphic->Duration());
    openingParticle->SetActive(false);
    co_await FadeCanvasGroup(chestGraphicCanvasGroup, 1, 0, kFadeTime);
    chestGraphic->object().SetActive(false);
    // There is no wait between this and the fade, which sets the alpha to 0 at once, so the reward
    // does not flash up at full strength.
    nextGraphic->SetActive(true);
    co_await FadeCanvasGroup(nextGraphicCanvasGroup, 0, 1, kFadeTime);
    co_await Wait(2);
    Close();
    isAnimating = false;
}

Tween UIChestPopup::FadeCanvasGroup(Ref<Group> canvasGroup, float startAlpha, float endAlpha, float duration) {
    // Written before the tween is made, so the fade starts from `startAlpha` whatever the group
    // showed before.
    canvasGroup->alpha = startAlpha;
    return FadeTo(canvasGroup, endAlpha, duration).With(Ease::Linear);
}
