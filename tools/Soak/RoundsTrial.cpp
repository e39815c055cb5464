#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tween.h"
#include "Game/Profile/Player.h"
#include "Playtest/Autoplay.h"
#include "Playtest/Observe.h"
#include "Soak/Scenario.h"
#include "Soak/Trials.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

constexpr int kWarmUpRounds = 10;
// With the event and three boosters, and nothing that happens only once.
constexpr int kLevel = 14;
constexpr const char* kHeap = "heap kilobytes";

/// Buffers grow to the largest size that any round has needed.
long Slack(const std::string& what) { return what == kHeap ? 128 : 0; }

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// The least of each over some seconds, because the menu's scenery comes and goes.
Tally Census(Playtest& game) {
    game.Wait(5);
    Demand(Observe::Popups().empty(), "A popup is open in the menu");
    Tally least;
    for (int look = 0; look < 200; ++look, game.Wait(0.1))
        for (const auto& [name, count] : {std::pair{"objects", World::Get().ObjectCount()},
                                          {"components", World::Get().Components().size()},
                                          {"tweens", Tweens::LiveCount()},
                                          {"tasks", Tasks::LiveCount()},
                                          {"listeners", Subscription::LiveCount()},
                                          {kHeap, HeapBytes() / 1024}})
            least[name] = look == 0 ? long(count) : std::min(least[name], long(count));
    return least;
}

/// Every fifth round is won, and the others are left after a few taps.
void PlayRound(Scenario& scenario, int round, const Player& start) {
    Playtest& game = *scenario.game;
    const auto draw = [&] { game.Shot(scenario.folder / "shot.png"); };
    scenario.StartLevel();
    draw();
    if (round % 5 == 3) {
        Demand(Autoplay(game), "The level was lost");
        game.Press("GoMainMenu");
    } else {
        game.Wait(1);
        for (int taps = 0; taps < 4; ++taps, game.Wait(0.2))
            if (const auto point = ChooseTap())
                game.Tap(*point);
        game.Press("OpenLeavePopup");
        game.Press("GoMainMenu");
    }
    // Every round is the same level, with lives to spare and no reward falling due.
    Player::SetPlayer(start, true);
    game.WaitUntil("the menu", [] { return Scenes::Current() == "MenuScene"; });
    game.Wait(2);
    draw();
    scenario.CheckLog();
}

} // namespace

void RoundsTrial(int number, int rounds, Tally& tally) {
    Scenario scenario(number);
    scenario.options.application.screenSize /= 3;
    scenario.GiveProfile(kLevel, true);
    Playtest& game = scenario.Launch();
    game.Wait(5);
    const Player start = Player::ins();

    Tally early;
    for (int round = 1; round <= rounds; ++round) {
        PlayRound(scenario, round, start);
        if (round == kWarmUpRounds)
            early = Census(game);
    }
    Demand(rounds > kWarmUpRounds, "Too few rounds to compare");
    for (const auto& [name, count] : Census(game)) {
        tally[fmt::format("{} after {} rounds", name, kWarmUpRounds)] = early[name];
        tally[fmt::format("{} after {} rounds", name, rounds)] = count;
        Demand(std::abs(count - early[name]) <= Slack(name), fmt::format("From {} {} to {}", early[name], name, count));
    }
}
