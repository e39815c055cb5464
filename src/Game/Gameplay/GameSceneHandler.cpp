/*
 * Turns the level's events into popups and decides which may still open. Most requests go through
 * a routine that waits and then tests the state again, since the level can be won, failed or left
 * in the meantime. Popups for a lost level also queue behind one another. GameManager's GameEnded
 * bars a second time-out offer, while leaving_ and failed_ bar a second lost life and a second
 * fail popup.
 */
#include "Game/Gameplay/GameSceneHandler.h"

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameScenePopups/FailPopup.h"
#include "Game/Gameplay/GameScenePopups/OutOfSpacePopup.h"
#include "Game/Gameplay/GameScenePopups/TimeOutPopup.h"
#include "Game/Gameplay/GameScenePopups/TutorialPopup.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/Utils/TimeCounter/TimeCounter.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Core/Transition.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

namespace {

constexpr float kWinDelay = 3;
constexpr float kTimeOutDelay = 1;

} // namespace

void GameSceneHandler::OnEnable() {
    BaseScene::OnEnable();
    Listen(SlotManager::OnFullSlotGameEnd, &GameSceneHandler::OpenFailPopup);
    Listen(GameManager::OnAllTargetGathered, &GameSceneHandler::OpenWinPopup);
    Listen(TimeCounter::OnTimeRunOut, &GameSceneHandler::OpenTimeOutPopup);
    Listen(GameManager::GameOver, &GameSceneHandler::OpenTimeOutPopup);
    Listen(InGameBoosters::OnRequestBuyPowerup, &GameSceneHandler::OpenBuyBoosterPopup);
    Listen(InGameBoosters::OnTutorialTime, &GameSceneHandler::OpenTutorialPopup);
}

// failed_ is not counted here: FailPopup still has to take the life through ForfeitLife, which
// does nothing once this is true.
bool GameSceneHandler::IsOver() const { return leaving_ || GameManager::Instance()->IsWon(); }

// The function is taken by value because the coroutine outlives the call; a reference to the
// caller's temporary would dangle after the first wait.
Task<> GameSceneHandler::Waiter(float time, std::function<void()> open) {
    co_await Wait(time);
    if (!IsOver() && !failed_)
        open();
}

Task<> GameSceneHandler::LossWaiter(float time, std::function<void()> open) {
    co_await Wait(time);
    // Tested after the delay, so a loss popup that opened during it is waited for as well.
    co_await Until([this] { return !ShowsLoss(); });
    if (!IsOver() && !failed_)
        open();
}

// An entry whose popup has gone gives a null pointer, for which each cast is null too, so it does
// not count.
bool GameSceneHandler::ShowsLoss() const {
    return std::ranges::any_of(currentPopups(), [](const OpenEntry& entry) {
        const Popup* popup = entry.popup.Get();
        return dynamic_cast<const OutOfSpacePopup*>(popup) || dynamic_cast<const TimeOutPopup*>(popup) ||
               dynamic_cast<const FailPopup*>(popup);
    });
}

void GameSceneHandler::OpenFailPopup() {
    StartRoutine(LossWaiter(0, [this] { OpenDarkened("Popups/OutOfSpacePopup"); }));
}

void GameSceneHandler::OpenLeavePopup() {
    StartRoutine(Waiter(0, [this] { OpenDarkened("Popups/LeavePopup"); }));
}

void GameSceneHandler::OpenTutorialPopup(Ref<Powerup> tutorialPowerup) {
    if (!tutorialPowerup)
        return;
    StartRoutine(Waiter(0, [this, tutorialPowerup] {
        OpenPopup<TutorialPopup>(
            "Popups/TutorialPopup", [&](TutorialPopup& popup) { popup.InitializePopup(*tutorialPowerup); }, true,
            false);
    }));
}

void GameSceneHandler::OpenBuyBoosterPopup(BoosterDefinition bData) {
    // Just the id is captured, since bData is gone by the time the shop opens.
    const auto offer = [id = bData->boosterID](UIBuyBoostersPopup& shop) { shop.Initialize(id, true); };
    StartRoutine(
        Waiter(0, [this, offer] { OpenPopup<UIBuyBoostersPopup>("Popups/UIBuyBoosterPopup", offer, true, false); }));
}

void GameSceneHandler::OpenTimeOutPopup() {
    // A popup that closes during the wait lets the empty clock run out again, which must not be sold twice.
    if (timeOutWait_.IsRunning())
        return;
    timeOutWait_ = StartRoutine(LossWaiter(kTimeOutDelay, [this] {
        if (!std::exchange(GameManager::Instance()->GameEnded, true))
            OpenDarkened("Popups/TimeOutPopup");
    }));
}

// The loop runs over a copy of the list, because closing a popup may change the list itself and
// invalidate the iteration.
void GameSceneHandler::OpenWinPopup() {
    lifeAtStake->SetActive(false);
    // A booster or creature can bring the last goal while a popup is asking for coins or a life.
    for (const OpenEntry& entry : std::vector(currentPopups()))
        entry.popup->Close();
    // Waiter would not do here: after a win IsOver is true, and it would drop the popup.
    CallAfter(kWinDelay, [this] { OpenDarkened("Popups/WellDonePopup"); });
}

// exchange sets the flag and returns its old value, so a second call opens nothing.
void GameSceneHandler::OpenFailPopUp() {
    if (!IsOver() && !std::exchange(failed_, true))
        OpenDarkened("Popups/FailPopUp");
}

void GameSceneHandler::OpenCoinPopup() {
    if (!IsOver())
        OpenPopup("Popups/UIBuyCoinsPopupGameplay", nullptr, false, true);
}

void GameSceneHandler::CheckCoinForOutOfSpace() {
    const PlayerProperties& player = Player::ins().playerProperties;
    if (player.coin >= neededCoin)
        return;
    if (player.live <= 0)
        return ReturnToMenu();
    GameManager::GameOver.Raise();
    GameManager::Instance()->GameEnded = true;
}

// False means that nothing was paid, either for want of coins or because the level is over, so the
// caller must not deliver. At a price of 250, a player with 250 coins pays and one with 249 gets
// the shop.
bool GameSceneHandler::PayOrOpenShop(int price) {
    if (IsOver())
        return false;
    if (Player::ins().playerProperties.coin >= price) {
        KestraneManager::instance->coinsSystem->SpendCoins(price);
        return true;
    }
    SelectionDetection::OnSelectionModeChange.Raise(false);
    neededCoin = price;
    OpenCoinPopup();
    SoundManager::instance->PlaySound("NoMoney", false, 1);
    return false;
}

// Setting leaving_ makes IsOver true, so a second call returns before it takes another life.
void GameSceneHandler::ForfeitLife() {
    if (IsOver())
        return;
    leaving_ = true;
    lifeAtStake->SetActive(false);
    KestraneManager::instance->livesSystem->RemoveLife();
}

// Does not test IsOver, because GiveUp calls it right after ForfeitLife has set leaving_.
void GameSceneHandler::ReturnToMenu() {
    leaving_ = true;
    Transition::LoadLevel("MenuScene", 1, kBlack);
}
