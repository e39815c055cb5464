/*
 * Keeps the life count climbing towards the maximum, in play and across restarts. Each countdown
 * step stores the moment the next life falls due, so CheckLives can later work out from the clock
 * what was earned meanwhile. OnUpdate takes off one second at a time and at zero hands over to
 * AddLife, which starts the next countdown unless lives are full. Listeners such as the lives bar
 * follow through two events, one for a running countdown and one for a stopped one.
 */
#include "Game/Tessaline/Game/Common/LivesSystem.h"

#include "Engine/Scene/World.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"

#include <charconv>

namespace {

// The due moment is stored as 100-nanosecond ticks since the year 1 in the low 62 bits, with the top bit set.
constexpr const char* kDueSetting = "next_life_time";
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

// The clock counts microseconds, each worth ten ticks.
std::int64_t TicksNow() { return kTicksAt1970 + Clock::UtcNow().time_since_epoch().count() * 10; }

// Text that is not wholly one number yields nothing, and CheckLives then starts a full interval.
// The mask strips the top bit that SetTimeToNextLife adds.
std::optional<std::int64_t> StoredDueTicks() {
    const std::string text = StoredSettings::GetString(kDueSetting);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value & kTickBits) : std::nullopt;
}

const GameConfiguration& Config() { return KestraneManager::instance->gameConfig; }
int Lives() { return Player::ins().playerProperties.live; }
void SetLives(int lives) { Player::ins().playerProperties.SetHealth(lives); }

} // namespace

void LivesSystem::OnEnable() { Listen(LevelDataManager::OnCloudDataFetched, &LivesSystem::CheckLives); }

void LivesSystem::OnUpdate() {
    if (!runningCountdown)
        return;
    accTime += Clock::Delta();
    // The slack keeps a rounding error from making every second a frame longer.
    if (accTime < 1 - 1e-4f)
        return;
    accTime = 0;
    StartCountdown(timeSpan - 1);
    // Stopping comes first: AddLife starts a countdown only when none is running, so the reverse
    // order would end the cycle after one life.
    if (timeSpan <= 0) {
        StopCountdown();
        AddLife();
    }
}

void LivesSystem::OnQuit() {
    if (FindObject("GameScene"))
        RemoveLife();
}

void LivesSystem::AddLife() {
    const int lives = SaturatingSum(Lives(), 1);
    SetLives(lives);
    if (lives >= Config().maxLives)
        StopCountdown();
    else if (!runningCountdown)
        StartCountdown(Config().timeToNextLife);
}

void LivesSystem::RemoveLife() {
    if (const auto bar = FindFirst<BuyLivesBar>()) {
        bar->StartBarAnimation();
        bar->CheckMaxLive();
    }
    // The count stops at zero. A countdown already running keeps its time, so a second loss does
    // not put the next life off.
    SetLives(std::max(Lives(), 1) - 1);
    if (Lives() < Config().maxLives && !runningCountdown)
        StartCountdown(Config().timeToNextLife);
}

void LivesSystem::RefillLives() {
    SetLives(Config().maxLives);
    KestraneManager::instance->coinsSystem->SpendCoins(Config().livesRefillCost);
    StopCountdown();
}

void LivesSystem::CheckLives() {
    runningCountdown = false;
    const int most = Config().maxLives;
    const int interval = Config().timeToNextLife;
    if (Lives() >= most)
        return;
    const auto due = StoredDueTicks();
    if (!due)
        return StartCountdown(interval);
    // Capped at one interval, so a clock that was set back cannot lengthen the wait.
    if (*due > TicksNow())
        return StartCountdown(int(std::min<std::int64_t>((*due - TicksNow()) / kTicksPerSecond, interval)));

    // The life that was due is the extra one. With an interval of 600 and 1,500 seconds overdue,
    // 1500 / 600 + 1 credits 3 lives, and the next is due in 600 - 300 = 300 seconds.
    const std::int64_t overdue = (TicksNow() - *due) / kTicksPerSecond;
    const int credited = SaturatingSum(Lives(), overdue / interval + 1);
    SetLives(std::min(credited, most));
    if (credited < most)
        StartCountdown(interval - int(overdue % interval));
    else
        onCountdownFinished.Raise(most);
}

void LivesSystem::StartCountdown(int timeToNextLife) {
    SetTimeToNextLife(timeToNextLife);
    timeSpan = timeToNextLife;
    runningCountdown = true;
    onCountdownUpdated.Raise(timeSpan, Lives());
}

void LivesSystem::StopCountdown() {
    runningCountdown = false;
    onCountdownFinished.Raise(Lives());
}

void LivesSystem::SetTimeToNextLife(int seconds) {
    const std::int64_t due = TicksNow() + seconds * kTicksPerSecond;
    StoredSettings::SetString(kDueSetting, std::to_string(due | std::numeric_limits<std::int64_t>::min()));
}

// The report goes through Raise, so earlier subscribers hear it again too.
void LivesSystem::Subscribe(Lifetime owner, std::function<void(int, int)> updated, std::function<void(int)> finished) {
    onCountdownUpdated.Subscribe(owner, std::move(updated));
    onCountdownFinished.Subscribe(owner, std::move(finished));
    if (Lives() < Config().maxLives)
        onCountdownUpdated.Raise(timeSpan, Lives());
    else
        onCountdownFinished.Raise(Lives());
}

void LivesSystem::Unsubscribe(Lifetime owner) {
    onCountdownUpdated.Unsubscribe(owner);
    onCountdownFinished.Unsubscribe(owner);
}
