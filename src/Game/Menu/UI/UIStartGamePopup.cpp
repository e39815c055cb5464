/*
 * Lets the player pick boosters before a level and then starts the level or returns to the menu.
 * Each slot reads its row of the booster table, locks itself below the required level, and
 * otherwise moves between unpicked and picked on clicks. The picks gather in the popup's
 * `selectedIndex`, which the slots share and the play button hands to `LevelDataManager`.
 */
#include "Game/Menu/UI/UIStartGamePopup.h"

#include "Engine/Scene/World.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Event/EventManager.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Utility/Captions.h"

// The order matters: the level check may set the lock that the next two steps read, and the count
// comes last because it decides between the add sign and the number.
void BoosterStatus::Initialize() {
    preBoosterType = LevelDataManager::Instance()->dataBoostList.at(boosterStatusIndex);
    CheckRequireLevel();
    PrepareBoosterStatus();
    CheckPreBooster(preBoosterType);
}

// With a required level of 10, a player at level 9 gets the lock and its caption, while one at
// level 10 returns early and the slot stays unpicked.
void BoosterStatus::CheckRequireLevel() {
    if (Player::ins().Level >= preBoosterType.requireLevel)
        return;
    boosterStatusType = BoosterStatusType::Lock;
    levelText->SetText(LevelCaption(preBoosterType.requireLevel));
}

void BoosterStatus::PrepareBoosterStatus() {
    const bool locked = boosterStatusType == BoosterStatusType::Lock;
    StatusChange(preBoosterList, false);
    StatusChange(statusUnSelect, boosterStatusType == BoosterStatusType::UnSelect);
    StatusChange(statusSelect, boosterStatusType == BoosterStatusType::Select);
    StatusChange(statusLock, locked);
    // A locked slot shows no icon and no badge. Otherwise the one icon of this kind comes back
    // after all were hidden: kind 3 is element 2, and a kind without an icon makes `at` throw.
    if (locked)
        StatusChange({addStatus, countStatus, checkStatus}, false);
    else
        preBoosterList.at(std::size_t(preBoosterType.tokenType) - 1)->SetActive(true);
}

void BoosterStatus::CheckPreBooster(const SendedBooster& booster) {
    const int count = Player::ins().Tokens.Count(booster.tokenType);
    countText->SetText(std::to_string(count));
    // The badges of a locked slot are already hidden and must stay so.
    if (boosterStatusType == BoosterStatusType::Lock)
        return;
    addStatusBool = count <= 0;
    addStatus->SetActive(addStatusBool);
    countStatus->SetActive(!addStatusBool);
    checkStatus->SetActive(false);
}

void BoosterStatus::StatusChange(const Objects& objects, bool active) {
    for (const auto& each : objects)
        each->SetActive(active);
}

void BoosterStatus::OnClickBoosterButton() {
    if (boosterStatusType == BoosterStatusType::Lock || uiStartGamePopup->IsClosing())
        return;
    // Unpicking is tested first, so a picked slot is released and never leads to the shop.
    if (boosterStatusType == BoosterStatusType::Select)
        UnSelect();
    else if (addStatusBool)
        OpenShop();
    else
        Select();
}

void BoosterStatus::Select() {
    uiStartGamePopup->selectedIndex.push_back(int(preBoosterType.tokenType));
    boosterStatusType = BoosterStatusType::Select;
    checkStatus->SetActive(true);
    PrepareBoosterStatus();
}

// Erasing by value takes out this kind wherever it stands and keeps the order of the other picks.
void BoosterStatus::UnSelect() {
    boosterStatusType = BoosterStatusType::UnSelect;
    checkStatus->SetActive(false);
    PrepareBoosterStatus();
    std::erase(uiStartGamePopup->selectedIndex, int(preBoosterType.tokenType));
}

void BoosterStatus::OpenShop() {
    uiStartGamePopup->Close();
    const auto offer = [this](UIBuyBoostersPopup& shop) { shop.Initialize(boosterStatusIndex, false); };
    if (const auto menu = FindFirst<MenuScene>())
        menu->OpenPopup<UIBuyBoostersPopup>("Popups/UIBuyBoosterPopup", offer, false, false);
}

void UIStartGamePopup::OnStart() {
    Popup::OnStart();
    levelText->SetText(LevelCaption(Player::ins().Level));
    // A slot needs this link before its first click, since the click handler reads it at once.
    for (const auto& slot : boosterStatusList)
        slot->uiStartGamePopup = this;
}

void UIStartGamePopup::OnPlayButtonPressed() {
    if (IsClosing())
        return;
    // The level's data is handed over before the sequence starts. Without a target object the name
    // sent is empty.
    const EventManager& event = *EventManager::Instance();
    const std::string target = event.targetObjectItem ? event.targetObjectItem->name : "";
    LevelDataManager::Instance()->SetSendingData(event.isEventActive, target, selectedIndex);
    MenuManager::Instance()->isReturn = false;
    SequenceManager::Instance()->StartSpecificSequence("StartGame");
    Close();
}

// Leaving without playing brings back the menu's parts, which `OnPlayButtonPressed` does not do.
void UIStartGamePopup::OnCloseButtonPressed() {
    if (IsClosing())
        return;
    SequenceManager::Instance()->StartSpecificSequence("FadeInAll");
    FindFirst<UIThorMenuItem>()->FadeIn();
    FindFirst<UINewyorkMenuItem>()->FadeIn();
    MenuScene& menu = *FindFirst<MenuScene>();
    menu.OnDutyFadeIn();
    menu.OnChestFadeIn();
    Close();
}
