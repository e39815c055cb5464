#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Playtest/Autoplay.h"
#include "Playtest/Observe.h"
#include "Soak/Purchase.h"
#include "Soak/Scenario.h"
#include "Soak/Trials.h"

namespace {

using Watcher = std::function<void(const char*, const Files::Path&)>;

constexpr int kLevel = 14;
/// In every line that a failed step leads the game to log.
constexpr const char* kFailure = "the disk fails here";

/// What the player has at the end of a run.
struct Outcome {
    Holdings holdings;
    int level = 0;
};

Outcome LookAll(const Scenario& scenario) { return {Look(scenario), Player::ins().Level}; }

void CloseAllPopups(Playtest& game) {
    while (!Observe::Popups().empty()) {
        FindFirst<MenuScene>()->CloseCurrentPopup();
        game.Wait(0.6);
    }
}

/// Wins the level that the menu leads to, and goes back to the menu. `watcher` is told of every step on the disk
/// from the moment that the last goal is met until the win has been announced: those of saving the won level.
void WinLevel(Scenario& scenario, const Watcher& watcher) {
    Playtest& game = *scenario.game;
    scenario.StartLevel();
    bool announced = false;
    const Span whilePlaying;
    GameManager::OnAllTargetGathered.Subscribe(whilePlaying, [&] { announced = true; });
    Files::WatchSteps([&](const char* step, const Files::Path& path) {
        if (const auto manager = GameManager::Instance();
            watcher && manager && manager->questDictionary.empty() && !announced)
            watcher(step, path);
    });
    const bool won = Autoplay(game);
    Files::WatchSteps({});
    Demand(won, "The level was lost");
    Demand(announced, "The win was not announced");
    game.Press("GoMainMenu");
    game.WaitUntil("the menu", [] { return FindFirst<MenuScene>() != nullptr; });
    // The suitcase, the chests and a booster's unlock come in the first seconds.
    game.Wait(6);
    CloseAllPopups(game);
}

/// Buys the bundle, wins a level and buys again. `purchase` is told of the steps of the first purchase on the
/// disk and `win` of those of saving the won level.
Outcome Play(Scenario& scenario, const Watcher& purchase, const Watcher& win) {
    Playtest& game = OpenCoinStore(scenario);
    Buy(game, purchase);
    CloseAllPopups(game);
    WinLevel(scenario, win);
    OpenCoinStore(game);
    Buy(game, {});
    return LookAll(scenario);
}

/// A failure of the step as the disk would report it: full for a creation or a write, faulty for the others.
std::system_error DiskError(const char* step, const Files::Path& path) {
    const std::string_view name = step;
    return {name == "create" || name == "write" ? ENOSPC : EIO, std::generic_category(),
            fmt::format("Cannot {} {}, as {}", step, path.string(), kFailure)};
}

} // namespace

void FailTrial(int number, int /*length*/, Tally& tally) {
    // Neighbouring numbers differ in the cloud, then in the way, then in the step that fails.
    const bool purchase = (number - 1) / 2 % 2 == 0;
    const Watcher none;
    std::vector<std::string> steps;
    {
        Scenario dry(number);
        ReadyToBuy(dry, number, kLevel);
        const Watcher list = [&](const char* step, const Files::Path& path) {
            steps.push_back(StepName(dry, step, path));
        };
        Play(dry, purchase ? list : none, purchase ? none : list);
        dry.CheckLog();
    }
    Demand(!steps.empty(), "Nothing was written");
    const std::size_t target = std::size_t(number - 1) / 4 % steps.size();
    const std::string where =
        fmt::format("{} {}, step {:02}/{}: {}", purchase ? "a purchase" : "a win",
                    number % 2 == 0 ? "with a cloud" : "alone", target + 1, steps.size(), steps[target]);

    Scenario scenario(number);
    scenario.allowedErrors.emplace_back(kFailure);
    const Holdings before = HoldingsBeforeBuying(scenario, number, kLevel);
    std::size_t step = 0;
    bool failed = false;
    const Watcher fail = [&](const char* name, const Files::Path& path) {
        if (step++ == target) {
            failed = true;
            throw DiskError(name, path);
        }
    };
    const Outcome played = Play(scenario, purchase ? fail : none, purchase ? none : fail);
    Demand(failed, "Nothing failed at " + where);
    scenario.End(0);

    for (int launch = 0; launch < 2; ++launch) {
        OpenCoinStore(scenario);
        const auto [after, level] = LookAll(scenario);
        const int granted = after.undo - before.undo;
        const int charged = after.charges - before.charges;
        Demand(level == played.level, fmt::format("Failed at {}: level {} is back at {}", where, played.level, level));
        Demand(after.unfinished == 0, fmt::format("Failed at {}: a purchase is left unfinished", where));
        Demand(granted == charged,
               fmt::format("Failed at {}: granted {} times for {} charges", where, granted, charged));
        // Nothing older than before the starts: only what was owed has come since.
        Demand(after.coins - played.holdings.coins == (after.undo - played.holdings.undo) * kBundleCoins,
               fmt::format("Failed at {}: {} coins after the start for {} before", where, after.coins,
                           played.holdings.coins));
        scenario.End(0);
    }
    scenario.CheckLog();
    ++tally["failed steps"];
    ++tally["failed steps on the way of " + std::string(purchase ? "a purchase" : "a win")];
    ++tally["failed at " + where];
}
