#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Menu/UI/Shops/UILifeItem.h"
#include "Game/Tessaline/Core/Popup.h"

/// Sells life cards for coins, and shows those that the player keeps.
class UIBuyLivesPopup : public Popup {
public:
    /// The cards of one refill, as they are stored: a digit each, which is its number of lives.
    static constexpr std::string_view kRefill = "111";

    Ref<Image> gradient; ///< Optional.
    Ref<Text> timeLeftText;
    Ref<Object> timePanel;
    /// In the time panel's place while unlimited lives run.
    Ref<Text> endlessTimeText;
    Ref<Object> endlessPanel;
    Ref<Object> emptyHint; ///< Shown while there are no cards.
    Template lifeItemPrefab;
    Ref<Object> spawnPoint;
    float spawnInterval = 1; ///< Seconds between two cards.

    void OnRefillButtonPressed();
    void OnCloseButtonPressed();
    void OnInfoButtonPress();

    void OnLivesCountdownUpdated(int secondsLeft, int lives);
    void OnLivesCountdownFinished(int lives);

    /// Takes a used card out of the list and out of the profile.
    void RemoveLifeItem(int whichID);
    void ReOrderLifeItems();
    void IncreaseHeight(float incrementAmount);

private:
    void OnStart() override;
    void OpenCoinStore();
    void Store();
    void ShowNewCards();
    Task<> DealCards();
    /// As the lives bar does: the unlimited lives' time while they run, else the next life's.
    void ShowTime();

    /// Every card that the player owns. `lifeItems` are those at its start that have appeared.
    std::string uiLifeItemSaveString;
    std::vector<Ref<UILifeItem>> lifeItems;
    std::size_t boughtCardsToCome_ = 0;
    TaskHandle dealing_;
    bool nextLifeDue_ = false;
};
