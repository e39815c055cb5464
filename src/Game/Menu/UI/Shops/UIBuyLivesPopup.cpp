/*
 * Sells life cards and deals out those that the player owns, one after another. The digit string
 * is the full list and `lifeItems` the part of it already on screen; a refill lengthens the
 * string, and dealing goes on until the two are equally long. Used cards leave both at the same
 * index. Apart from the cards, the popup shows one of two countdowns, fed by the lives system and
 * by the unlimited lives event.
 */
#include "Game/Menu/UI/Shops/UIBuyLivesPopup.h"

#include "Engine/Scene/World.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Info/UIInfo.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"

void UIBuyLivesPopup::OnStart() {
    Popup::OnStart();
    SequenceManager::Instance()->StartSpecificSequence("TopBarSorting");
    if (const auto endless = EndlessLife::Instance())
        endless->onTimeChanged.Subscribe(*this, [this] { ShowTime(); });
    KestraneManager::instance->livesSystem->Subscribe(
        *this, [this](int secondsLeft, int lives) { OnLivesCountdownUpdated(secondsLeft, lives); },
        [this](int lives) { OnLivesCountdownFinished(lives); });

    uiLifeItemSaveString = Player::ins().playerProperties.lifeItemSave;
    // Each character left stands for one card, so that a position in the string is also a card's
    // `whichID`: "1,3" becomes "13", two cards of 1 and 3 lives.
    std::erase_if(uiLifeItemSaveString, [](char each) { return each < '0' || each > '9'; });
    ShowNewCards();

    if (gradient) {
        gradient->color.a = 0;
        FadeTo(gradient, 1, 1).Delay(0.5f);
    }
}

void UIBuyLivesPopup::Store() { Player::ins().playerProperties.SetLifeItemSave(uiLifeItemSaveString); }

void UIBuyLivesPopup::ShowNewCards() {
    emptyHint->SetActive(uiLifeItemSaveString.empty());
    // A single routine deals at a time. One that is running reads the string's length again after
    // each card, so it also picks up cards bought meanwhile.
    if (!dealing_.IsRunning())
        dealing_ = StartRoutine(DealCards());
}

Task<> UIBuyLivesPopup::DealCards() {
    while (lifeItems.size() < uiLifeItemSaveString.size()) {
        // Bought cards are the last in the string. With 1 of 2 old cards dealt when 3 are bought,
        // 5 - 1 = 4 are to come: more than 3, so the next is an old one. After it 3 are left, and
        // those count as bought.
        const bool justBought = uiLifeItemSaveString.size() - lifeItems.size() <= boughtCardsToCome_;
        const auto card = Instantiate(lifeItemPrefab, spawnPoint).Get<UILifeItem>();
        card->lifeAmount = uiLifeItemSaveString[lifeItems.size()] - '0';
        lifeItems.push_back(card);
        // Gives the new card its `whichID`, which it needs before it can be used.
        ReOrderLifeItems();
        if (justBought) {
            --boughtCardsToCome_;
            SoundManager::instance->PlaySound("Button");
            spawnPoint->GetAbove<ScrollView>()->SetNormalizedPosition(1);
        } else {
            card->Animate();
        }
        co_await Wait(spawnInterval);
    }
}

void UIBuyLivesPopup::RemoveLifeItem(int whichID) {
    // String and list must lose the same index, and the later cards then move down. Taking place 1
    // out of "132" leaves "12", and the card that was at place 2 is now at 1.
    uiLifeItemSaveString.erase(std::size_t(whichID), 1);
    lifeItems.erase(lifeItems.begin() + whichID);
    ReOrderLifeItems();
    Store();
    emptyHint->SetActive(uiLifeItemSaveString.empty());
}

void UIBuyLivesPopup::ReOrderLifeItems() {
    for (int place = 0; const Ref<UILifeItem>& card : lifeItems)
        card->whichID = place++;
}

void UIBuyLivesPopup::IncreaseHeight(float incrementAmount) {
    const Vec2 increment(0, incrementAmount);
    spawnPoint->SetSize(spawnPoint->Size() + increment).SetAnchoredPosition(spawnPoint->AnchoredPosition() - increment);
}

void UIBuyLivesPopup::OnRefillButtonPressed() {
    if (IsClosing())
        return;
    const auto manager = KestraneManager::instance;
    const int cost = manager->gameConfig.livesRefillCost;
    if (Player::ins().playerProperties.coin < cost)
        return OpenCoinStore();

    SoundManager::instance->PlaySound("BuyPopButton");
    uiLifeItemSaveString += kRefill;
    Store();
    manager->coinsSystem->SpendCoins(cost);
    if (const auto bar = FindFirst<BuyCoinsBar>())
        bar->StartBarAnimation();
    // Raised before dealing starts, so that the first new card already counts as bought.
    boughtCardsToCome_ += kRefill.size();
    ShowNewCards();
}

void UIBuyLivesPopup::OpenCoinStore() {
    if (!parentScene)
        return;
    Close();
    SoundManager::instance->PlaySound("Button");
    // This popup is closed by the time the store is, so the handler captures nothing and opens a
    // new one, in the menu only.
    const auto comeBackAfter = [](Popup& store) {
        store.onClose.Subscribe(store, [] {
            if (const auto menu = FindFirst<MenuScene>())
                menu->OpenPopup("Popups/UIBuyLifePopup", nullptr, true, false);
        });
    };
    parentScene->OpenPopup("Popups/UIBuyCoinsPopup", comeBackAfter, true, false);
}

void UIBuyLivesPopup::OnLivesCountdownUpdated(int secondsLeft, int /*lives*/) {
    nextLifeDue_ = true;
    const auto minutes = secondsLeft / 60 % 60;
    // 125 seconds read "02min 05 sec", and 45 read "45 sec", given those words for the units.
    std::string text = fmt::format("{:02} {}", secondsLeft % 60, Localization::Get("sec"));
    if (minutes != 0)
        text = fmt::format("{:02}{} {}", minutes, Localization::Get("min"), text);
    timeLeftText->SetText(text);
    ShowTime();
}

void UIBuyLivesPopup::OnLivesCountdownFinished(int /*lives*/) {
    nextLifeDue_ = false;
    ShowTime();
}

void UIBuyLivesPopup::ShowTime() {
    const auto endless = EndlessLife::Instance();
    const bool unlimited = endless && endless->_isEventActive;
    // Unlimited lives win over the countdown; with neither running, both panels are hidden.
    timePanel->SetActive(nextLifeDue_ && !unlimited);
    endlessPanel->SetActive(unlimited);
    if (unlimited)
        endlessTimeText->SetText(endless->_debugTimeText);
}

void UIBuyLivesPopup::OnInfoButtonPress() {
    if (!parentScene || IsClosing())
        return;
    SoundManager::instance->PlaySound("Button");
    UIInfo::Show(*parentScene, Term("PurchasedLifesInfo"), true);
}

// Every change is stored as it is made, so nothing is left to save here.
void UIBuyLivesPopup::OnCloseButtonPressed() {
    if (IsClosing())
        return;
    Close();
    SequenceManager::Instance()->StartSpecificSequence("TopBarSortingDefault");
}
