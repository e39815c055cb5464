/*
 * Turns the level's events into stops, holds and resumes of the counter. A stop can be undone by
 * any later resume, whereas a hold lasts until its lifetime ends. The field's own clock copies the
 * held state every frame, so a mere stop, as in a freeze, leaves it running.
 */
#include "Game/Gameplay/TimeManager.h"

#include "Engine/Core/PerRun.h"

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameScenePopups/TutorialPopup.h"
#include "Game/Gameplay/Powerup/InGameBoosters/TimeFreezerPowerup.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"

void TimeManager::OnEnable() {
    Listen(GameManager::OnAllTargetGathered, [this] {
        StopTime();
        HoldWhile(*this);
    });
    Listen(SlotManager::OnFullSlotGameEnd, &TimeManager::StopTime);
    Listen(TimeCounter::OnTimeRunOut, &TimeManager::RunOut);
    Listen(GameManager::GameOver, &TimeManager::StopTime);
    Listen(TimeFreezerPowerup::OnTimeFreezeUsed, &TimeManager::FreezeTime);
    Listen(TutorialPopup::OnTutorialStatus, &TimeManager::CheckTutorialStatus);
    Listen(UIBuyBoostersPopup::OnBoosterPurchaseStatus, &TimeManager::OnOpenedPanel);
}

// At 0:00 the level stands, and the field takes no input, until time is bought: whatever was under way when the
// time ran out may still fill the bar, but nothing new is begun.
void TimeManager::RunOut() {
    StopTime();
    HoldWhile(timedOut_);
    SelectionDetection::HoldOffWhile(timedOut_);
}

void TimeManager::AddTime(int time) {
    // Ending this one span releases both holds that RunOut placed, on the clock and on input.
    _timeCounter->AddTime(time, [this] { timedOut_.End(); });
}

void TimeManager::HoldWhile(Lifetime hold) {
    _timeCounter->HoldWhile(hold);
    // Holds the field at once instead of at the next OnUpdate.
    fieldTime_.Hold(true);
}

const LocalClock& TimeManager::FieldTime() {
    if (const auto manager = Instance())
        return manager->fieldTime_;
    return PerRun<LocalClock>();
}

void TimeManager::StartTime(int time) {
    if (frozen_)
        return;
    _timeCounter->StartTime(time);
    // The bonus is spent once: a start with 120 and a bonus of 30 gives 150, and the next start
    // adds nothing. A start refused during a freeze leaves it unspent.
    _timeCounter->RemainingDuration += float(std::exchange(startBonus_, 0));
    SwapFreezeIcon(false);
}

void TimeManager::ResumeTime() {
    if (!frozen_)
        _timeCounter->ResumeTime();
}

void TimeManager::FreezeTime(int freezeTime, std::function<void()> status) {
    frozen_ = true;
    StartRoutine(Freeze(freezeTime, std::move(status)));
}

Task<> TimeManager::Freeze(int seconds, std::function<void()> status) {
    SwapFreezeIcon(true);
    StopTime();
    co_await Wait(float(seconds));
    if (status)
        status();
    // This must be cleared before ResumeTime, which does nothing while it is set.
    frozen_ = false;
    ResumeTime();
    SwapFreezeIcon(false);
}

void TimeManager::SwapFreezeIcon(bool isFrozen) {
    _timeIcon->SetActive(!isFrozen);
    _timeFreezeIcon->SetActive(isFrozen);
}
