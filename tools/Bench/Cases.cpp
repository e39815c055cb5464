#include "Bench/BarePile.h"
#include "Bench/Bench.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Profile/Player.h"

namespace {

/// The reference for the other cases: the engine alone, while a full pile is still falling.
Measurement Bare120(const Playtest::Options& options) {
    const Application application(options.application);
    BuildBarePile(120);
    return Measure(2);
}

/// Late enough in the trip for every widget to be there.
void EnterMenu(Playtest& game) {
    Player::ins().FirstRun = false;
    Player::ins().Level = 10;
    Player::Save();
    game.WaitUntil("the menu", [] { return Scenes::Current() == "MenuScene"; });
    game.Wait(5);
}

Measurement Menu(const Playtest::Options& options) {
    Playtest game(options);
    EnterMenu(game);
    return Measure(2);
}

/// The fullest popup: fifty rows over the darkened menu.
Measurement Leaderboard(const Playtest::Options& options) {
    Playtest game(options);
    EnterMenu(game);
    game.Press("OnLeaderBoardButtonPressed");
    game.Wait(1);
    return Measure(2);
}

constexpr BenchCase kCases[] = {
    {"bare-120", Bare120},
    {"menu", Menu},
    {"leaderboard", Leaderboard},
};

} // namespace

std::span<const BenchCase> BenchCases() { return kCases; }
