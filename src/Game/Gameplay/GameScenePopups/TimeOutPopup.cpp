/*
 * Sells a way on once the time is up. Paying clears GameEnded, adds seconds and, after a short
 * delay, resumes the level and closes; declining hands over to the fail popup. Once coins are
 * taken, paid_ blocks both paths.
 */
#include "Game/Gameplay/GameScenePopups/TimeOutPopup.h"

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Info/UIInfo.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/IAPHelper.h"

void TimeOutPopup::OnCreate() {
    Popup::OnCreate();
    failOfferPriceText->SetText(IAPHelper::PriceText(kFailOfferId));
    closeButton->Bind(BIND(*this, Decline));
    failOfferButton->Bind({"Buy", *this, [] { IAPHelper::Buy(kFailOfferId); }});
    continueButton->Bind(BIND(*this, PayToContinue));
}

void TimeOutPopup::OnEnable() {
    LevelPopup::OnEnable();
    ShowGoalOutlines(false);
    IAPHelper::Instance()->Sell(WhileEnabled(), {kFailOfferId},
                                [this](const std::string& id) { TryBuyFailBundle(id); });
}

void TimeOutPopup::Decline() {
    if (paid_ || IsClosing())
        return;
    // Opening the fail popup first sets failed_, so an out-of-space offer that waits for this
    // popup to close finds the flag and stays away.
    Router().OpenFailPopUp();
    Close();
}

void TimeOutPopup::PayToContinue() {
    if (paid_ || IsClosing() || !Router().PayOrOpenShop(continueCoin))
        return;
    paid_ = true;
    ShowGoalOutlines(true);
    // CheckWin returns at once while this is set, so it must be cleared before Continue calls it.
    GameManager::Instance()->GameEnded = false;
    TimeManager::Instance()->AddTime(kExtraSeconds);
    // Just after the seconds arrive, so that the clock does not start again at zero.
    DelayedCall(*this, 0.31f, [this] { Continue(); });
}

void TimeOutPopup::Continue() {
    ResumeLevel();
    Close();
    // The last goal may have come in while this was open.
    GameManager::Instance()->CheckWin();
}

void TimeOutPopup::TryBuyFailBundle(const std::string& id) {
    if (id == kFailOfferId)
        BuyFailBundle(kFailOffer);
}

void TimeOutPopup::BuyFailBundle(const Bundle& bundle) {
    bundle.Grant();
    UIInfo::Show(Router(), Term("BoostersAddedInfo"));
    buyCoinsBar->OnCoinsChanged(Player::ins().playerProperties.coin);
}
