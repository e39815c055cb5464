/*
 * Rates a won level by the time left and pays for it. The stars are credited as soon as the popup
 * starts, while the coins are worked out then but credited in shares, each when its icon reaches
 * the target. The sequence runs from OpenStars into SpawnAndMoveGolds, which switches
 * continueButton on at its end.
 */
#include "Game/Gameplay/GameScenePopups/WellDonePopup.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr int kCoinIcons = 8;
constexpr int kLastLenientLevel = 19;
constexpr float kStarInterval = 0.5f;
constexpr float kCoinInterval = 0.1f;

// With a total above 0, 12 seconds left give 3 stars and 7 give 2. With 3 left, nextLevel 19 still
// gives 2 and 20 gives 1. A total of 0 leaves just the lenient rule.
int StarsFor(float remaining, float total, int nextLevel) {
    if (total > 0 && remaining >= 10)
        return 3;
    return (total > 0 && remaining >= 5) || nextLevel <= kLastLenientLevel ? 2 : 1;
}

} // namespace

void OpenStarAnimation::OpenStar(float delayTime) {
    StartRoutine(Pop(delayTime));
    DelayedCall(*this, delayTime, [] { Haptics::Play(Haptic::LightImpact); });
}

Task<> OpenStarAnimation::Pop(float delayTime) {
    co_await Wait(delayTime);
    SoundManager::instance->PlaySound("WinStarPop", false, 1);
    ScaleTo(object(), initialScale, 0.3f).With(Ease::OutBack);
}

void WellDonePopup::OnStart() {
    Popup::OnStart();
    InitializeWellDonePopup();
}

void WellDonePopup::OnDisable() { SelectionDetection::OnSelectionModeChange.Raise(true); }

void WellDonePopup::InitializeWellDonePopup() {
    static constexpr std::array kHeaderTerms{"Oops", "Average", "Awesome"};
    continueButton->interactable = false;
    const TimeManager& clock = *TimeManager::Instance();
    timeText->SetText(clock.GetConvertedTime());

    const int stars = StarsFor(clock.GetRemainingTime(), clock.GetTotalTime(), Player::ins().Level);
    // StarsFor returns 1 to 3, which maps to the indices 0 to 2.
    headerText->SetText(Term(kHeaderTerms.at(stars - 1)));
    Player::ins().AddStar(stars, false, false);
    Player::ins().playerProperties.AddWeeklyScore(stars);
    StartRoutine(OpenStars(stars));
    CalculateCoins();
}

void WellDonePopup::CalculateCoins() {
    // Level has already gone up, so 2 means that level 1 was won, which pays kWinReward alone.
    // Later wins add the seconds left: 12.5 add 12 coins and 13.5 add 14.
    const bool wonFirstLevel = Player::ins().Level == 2;
    // `nearbyint` takes halves to the even neighbour.
    earnedCoins = kWinReward + (wonFirstLevel ? 0 : int(std::nearbyint(TimeManager::Instance()->GetRemainingTime())));
    earnedCoinText->SetText(std::to_string(earnedCoins));
}

// The wait adds up the stars' delays: for three stars 0.2 + 0 + 0.5 + 1 = 1.7 seconds, by which
// time the last star, started at 1, has finished growing.
Task<> WellDonePopup::OpenStars(int i) {
    float wait = 0.2f;
    for (int star = 0; star < i; ++star) {
        starImages.at(star)->object().Get<OpenStarAnimation>()->OpenStar(float(star) * kStarInterval);
        wait += float(star) * kStarInterval;
    }
    co_await Wait(wait);
    co_await SpawnAndMoveGolds();
}

Task<> WellDonePopup::SpawnAndMoveGolds() {
    for (int k = 0; k < kCoinIcons; ++k) {
        // The remainder goes one coin each to the first icons, so the shares add up exactly: 45
        // coins make five shares of 6 and three of 5.
        const int share = earnedCoins / kCoinIcons + (k < earnedCoins % kCoinIcons ? 1 : 0);
        const Ref<Object> icon = Instantiate(goldPrefab, object());
        MoveTo(icon, targetTransform->Position(), 0.3f).With(Ease::Linear).OnComplete(*this, [this, icon, share] {
            icon->Destroy();
            PayShare(share);
        });
        co_await Wait(kCoinInterval);
    }
    co_await Wait(kCoinInterval);
    continueButton->interactable = true;
}

void WellDonePopup::PayShare(int coins) {
    Haptics::Play(Haptic::Selection);
    Player::ins().playerProperties.AddCoin(coins);
    buyCoinsBar->OnCoinsChanged(Player::ins().playerProperties.coin);
    // Icons leave 0.1 seconds apart but a punch lasts 0.15, so the last one may still run; ending
    // it and resetting the scale keeps punches from adding up.
    KillTweens(*targetTransform);
    PunchScale(targetTransform->SetLocalScale(0.5f), Vec3(0.3f), 0.15f, 3, 1);
}

void WellDonePopup::GoMainMenu() {
    if (const auto menu = MenuManager::Instance(); menu && !menu->isTutorial)
        menu->isReturn = true;
    Router().ReturnToMenu();
}
