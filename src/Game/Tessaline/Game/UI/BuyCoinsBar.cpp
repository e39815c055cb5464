/*
 * Shows the coin balance in short form and keeps it current by listening to the coins system.
 * Pressing the bar swaps an open lives shop for the coin shop.
 */
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Locale.h"
#include "Engine/Text/Localization.h"
#include "Game/Menu/UI/Shops/FindOpenPopup.h"
#include "Game/Menu/UI/Shops/UIBuyCoinsPopup.h"
#include "Game/Menu/UI/Shops/UIBuyLivesPopup.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

std::string BuyCoinsBar::FormatCoins(int coins) {
    const std::string& language = Localization::Language();
    if (coins >= 1'000'000)
        return Locale::FormatNumber(coins / 1e6, 1, false, language) + "M";
    // 1,500 becomes 1.5 with a K; 999 falls through to the plain number below.
    if (coins >= 1000)
        return Locale::FormatNumber(coins / 1e3, 1, false, language) + "K";
    return Locale::FormatNumber(coins, 0, true, language);
}

void BuyCoinsBar::OnCoinsChanged(int numCoins) {
    // A function rather than finished text, so the language is read whenever the caption is
    // evaluated.
    numCoinsText->SetText(Caption([numCoins] { return FormatCoins(numCoins); }));
}

void BuyCoinsBar::OnStart() {
    OnCoinsChanged(Player::ins().playerProperties.coin);
    KestraneManager::instance->coinsSystem->Subscribe(*this, [this](int coins) { OnCoinsChanged(coins); });
}

void BuyCoinsBar::StartBarAnimation() { object().Get<Animator>()->SetTrigger("Pressed"); }

void BuyCoinsBar::OnBuyButtonPressed() {
    // The lives shop closes first, so the two shops are not open together.
    if (const auto livesShop = FindOpenPopup<UIBuyLivesPopup>())
        livesShop->OnCloseButtonPressed();
    if (FindOpenPopup<UIBuyCoinsPopup>())
        return;
    (menuScene ? menuScene : FindFirst<BaseScene>())->OpenPopup("Popups/UIBuyCoinsPopup", nullptr, false, true);
}
