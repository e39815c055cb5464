#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Game/Gameplay/GameScenePopups/LevelPopup.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Utility/Bundle.h"

/// The time is up: pay for more, buy the fail offer, or give up.
class TimeOutPopup : public LevelPopup {
public:
    static constexpr int kExtraSeconds = 30; ///< Seconds that `continueCoin` buys.
    static constexpr const char* kFailOfferId = "velloro_failoffer";
    static constexpr Bundle kFailOffer{3500, 2, 2, 2, 2, 2, 10800};

    int continueCoin = 250; ///< Coins for `kExtraSeconds` more.
    Ref<Button> closeButton;
    Ref<Button> failOfferButton;
    Ref<Button> continueButton;
    Ref<Text> failOfferPriceText;
    Ref<BuyCoinsBar> buyCoinsBar;

    void PayToContinue();
    void TryBuyFailBundle(const std::string& id);
    void BuyFailBundle(const Bundle& bundle);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Decline();
    void Continue();

    bool paid_ = false;
};
