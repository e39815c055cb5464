/*
 * Turns the events of the lives system into text, sprites and button states. A running countdown
 * shows the time left, a finished one the word for full, and the buy button opens the shop only
 * below the maximum. An active endless-life event keeps the extra button hidden.
 */
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/World.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Menu/UI/Shops/FindOpenPopup.h"
#include "Game/Menu/UI/Shops/UIBuyCoinsPopup.h"
#include "Game/Menu/UI/Shops/UIBuyLivesPopup.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

namespace {

int Lives() { return Player::ins().playerProperties.live; }
bool IsFull(int lives) { return lives >= KestraneManager::instance->gameConfig.maxLives; }

} // namespace

void BuyLivesBar::OnStart() {
    // Must come before Subscribe, which reports at once: with full lives that report disables the
    // button image, and CheckMaxLive would enable it again.
    CheckMaxLive();
    KestraneManager::instance->livesSystem->Subscribe(
        *this, [this](int secondsLeft, int lives) { OnLivesCountdownUpdated(secondsLeft, lives); },
        [this](int lives) { OnLivesCountdownFinished(lives); });
}

void BuyLivesBar::ShowLives(int lives) {
    numLivesText->SetText(std::to_string(lives));
    lifeImage->sprite = lives != 0 ? enabledLifeSprite : disabledLifeSprite;
}

void BuyLivesBar::CheckMaxLive() {
    ShowLives(Lives());
    buttonImage->SetEnabled(true);
    MoreButtonEnableDisable(!IsFull(Lives()));
}

void BuyLivesBar::MoreButtonEnableDisable(bool enable) {
    moreButtonActive = enable && !EndlessLife::Instance()->_isEventActive;
    moreButton->SetActive(moreButtonActive);
}

void BuyLivesBar::OnLivesCountdownUpdated(int secondsLeft, int lives) {
    // Minutes and seconds: 754 gives 754 / 60 = 12 and 754 % 60 = 34, shown as 12:34.
    timeToNextLifeText->SetText(fmt::format("{:02}:{:02}", secondsLeft / 60 % 60, secondsLeft % 60));
    ShowLives(lives);
    buttonImage->sprite = IsFull(lives) ? disabledButtonSprite : enabledButtonSprite;
}

void BuyLivesBar::OnLivesCountdownFinished(int lives) {
    timeToNextLifeText->SetText(Term("Full").Upper());
    ShowLives(lives);
    // The event also comes just before a due life is added, when the count may still be below the
    // maximum. The buttons then stay, and the next countdown replaces the text.
    if (IsFull(lives)) {
        buttonImage->SetEnabled(false);
        MoreButtonEnableDisable(false);
    }
}

void BuyLivesBar::LocalizationChange() {
    // Below the maximum the text is a time, which has no words to translate.
    if (IsFull(Lives()))
        timeToNextLifeText->SetText(Term("Full").Upper());
}

void BuyLivesBar::StartBarAnimation() { object().Get<Animator>()->SetTrigger("Pressed"); }

void BuyLivesBar::OnBuyButtonPressed() {
    if (const auto coinStore = FindOpenPopup<UIBuyCoinsPopup>())
        coinStore->OnCloseButtonPressed();
    // The coin shop has closed by now even if the lives are full and nothing else opens.
    if (!IsFull(Lives()) && !FindOpenPopup<UIBuyLivesPopup>())
        (menuScene ? menuScene : FindFirst<BaseScene>())->OpenPopup("Popups/UIBuyLifePopup", nullptr, true, false);
}
