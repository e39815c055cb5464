/*
 * Trades coins for a pack of one booster. `Initialize` has to run first, since it picks the
 * booster that the texts and the buy button use; until then a press on the button does nothing.
 * Enabling and disabling the popup pause and release the level around it, and both a purchase and
 * a failed lookup end in `CloseButton`.
 */
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"

#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Utility/Captions.h"

void UIBuyBoostersPopup::Initialize(int index, bool useID) {
    selectedBooster = nullptr;
    // `position` advances only when `useID` is false, so the first entry answers to 1. The loop
    // runs to the end: if two entries share an id, the later one is sold.
    for (int position = 1; const BoosterDefinition& booster : boosters)
        if (index == (useID ? booster->boosterID : position++))
            selectedBooster = booster;
    if (!selectedBooster) {
        Log::Error("The booster shop does not sell booster {}", index);
        return CloseButton();
    }
    boosterImage->sprite = selectedBooster->boosterSprite;
    headLineText->SetText(Term(selectedBooster->boosterName));
    descriptionText->SetText(Term(selectedBooster->boosterDescription));
    valueText->SetText(std::to_string(selectedBooster->boosterValue));
    amountText->SetText(CountCaption(selectedBooster->buyAmount));
}

void UIBuyBoostersPopup::OnEnable() {
    SetLevelPaused(true);
    if (const auto clock = TimeManager::Instance())
        clock->HoldWhile(WhileOpen());
}

void UIBuyBoostersPopup::SetLevelPaused(bool paused) {
    // The two events have opposite senses: on pausing, the purchase status is raised as true and
    // the selection mode as false.
    OnBoosterPurchaseStatus.Raise(paused);
    SelectionDetection::OnSelectionModeChange.Raise(!paused);
    if (const auto level = GameManager::Instance())
        level->QuestContainerOutline(!paused);
}

void UIBuyBoostersPopup::OnPressBuyNowButton() {
    if (IsClosing() || !selectedBooster)
        return;
    // A player with exactly the price can buy; one coin less leads to the coin store, and nothing
    // is spent.
    if (Player::ins().playerProperties.coin < selectedBooster->boosterValue)
        return OpenCoinStore();

    Player::ins().Tokens.AddTokenViaID(selectedBooster->boosterID, selectedBooster->buyAmount);
    KestraneManager::instance->coinsSystem->SpendCoins(selectedBooster->boosterValue);
    OnBoosterPurchased.Raise(selectedBooster);
    SoundManager::instance->PlaySound("BuyPopButton");
    CloseButton();
}

void UIBuyBoostersPopup::OpenCoinStore() {
    if (const auto router = FindFirst<GameSceneHandler>()) {
        SoundManager::instance->PlaySound("Button");
        router->neededCoin = 0;
        router->OpenCoinPopup();
    } else if (FindFirst<MenuScene>()) {
        FindFirst<BuyCoinsBar>()->OnBuyButtonPressed();
    }
}

void UIBuyBoostersPopup::CloseButton() {
    // A second press while the popup closes must not open the pre-level popup twice.
    if (IsClosing())
        return;
    Close();
    if (const auto menu = FindFirst<MenuScene>())
        menu->OpenPopup("Popups/UIStartGamePopup", nullptr, false, false);
}
