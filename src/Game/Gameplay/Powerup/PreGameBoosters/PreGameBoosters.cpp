/*
 * Implements the boosters that act at the start of a level, each spending its token inside
 * `UsePreBooster`. They differ in when that task ends: extra time and the laser finish at once,
 * the laser with its strikes still to come, while the super lightning waits for its last strike.
 * Strikes are chosen up front and spread out by a delay, so `Strike` checks each object again when
 * its turn comes.
 */
#include "Game/Gameplay/Powerup/PreGameBoosters/PreGameBoosters.h"

#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr float kStrikesPerSecond = 1.5f;

/// Shows a strike on the object. False, and nothing shown, for one that was taken since it was picked.
bool Strike(const Ref<ObjectForMatch>& item, const Template& effect) {
    if (!item || !item->IsFree())
        return false;
    Instantiate(effect, item->myParent->Position());
    Haptics::Play(Haptic::HeavyImpact);
    return true;
}

} // namespace

Task<> ExtraTimeBooster::UsePreBooster() {
    _timeManager->AddTimeAtStart(Strength::kExtraSeconds);
    Instantiate(bonusEffect, _timeManager->object());
    SpendToken();
    // Makes the function a coroutine; with no `co_` keyword it would be a plain function that
    // returns no task.
    co_return;
}

void LaserBooster::OnCreate() { _gameManager = FindFirst<GameManager>(); }

Task<> LaserBooster::UsePreBooster() {
    const auto objects = _gameManager->GetRandomCategoryObjects(SearchListType::Pool, Strength::kStrikes);
    // The strikes begin at 0, 0.67, 1.33 seconds and so on. They are not awaited, so the token is
    // spent before the first delayed one lands.
    for (std::size_t i = 0; i < objects.size(); ++i)
        StartRoutine(DoDelayedLaser(objects[i], float(i) / kStrikesPerSecond));
    SpendToken();
    co_return;
}

Task<> LaserBooster::DoDelayedLaser(Ref<ObjectForMatch> item, float delay) {
    co_await Wait(delay);
    if (!Strike(item, laserEffect))
        co_return;
    item->CollectMe();
    item->KillMe();
    Log::Info("Titredi DoDelayedLaser");
}

Task<> SuperLightningBooster::UsePreBooster() {
    std::vector<Task<>> strikes;
    for (const auto& item : _gameManager->GetRandomCategoryObjects(SearchListType::Quest, Strength::kStrikes))
        strikes.push_back(DoLightEffect(item, float(strikes.size()) / kStrikesPerSecond));
    co_await WhenAll(std::move(strikes));
    Log::Error("All lightning strikes have completed");
    // Reached even if some objects were gone by their turn: the token pays for the use, not for
    // each hit.
    SpendToken();
}

Task<> SuperLightningBooster::DoLightEffect(Ref<ObjectForMatch> item, float delay) {
    co_await Wait(delay);
    if (!Strike(item, lightningEffect))
        co_return;
    Log::Info("Titredi DoLightEffect");
    // Handled as a click on the object, unlike the laser, which collects and kills it directly.
    item->OnClick();
}
