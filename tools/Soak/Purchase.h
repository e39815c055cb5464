// A purchase of a bundle that reaches the profile, its tokens and the unlimited-lives countdown.
#pragma once

#include "Soak/Scenario.h"

#include <functional>

inline constexpr const char* kProduct = "velloro_smalloffer";
inline constexpr int kBundleCoins = 2500;

/// What the player has of the bundle, and what the store has charged for.
struct Holdings {
    int coins = 0;
    int undo = 0;
    int endlessSeconds = 0;
    int charges = 0;
    std::size_t unfinished = 0;
};

Holdings Look(const Scenario& scenario);

/// Opens the coin store in the menu, which grants what is owed.
void OpenCoinStore(Playtest& game);
/// Launches into the menu and opens the coin store.
Playtest& OpenCoinStore(Scenario& scenario);

/// Buys the bundle in the open coin store; `watcher` is told of every step on the disk from the confirmation on.
void Buy(Playtest& game, const std::function<void(const char*, const Files::Path&)>& watcher);

/// A step on the disk, with its path below the scenario's folder.
std::string StepName(const Scenario& scenario, const char* step, const Files::Path& path);

/// A player who can afford nothing; odd numbers buy without a cloud, even ones with one.
void ReadyToBuy(Scenario& scenario, int number, int level);
/// `ReadyToBuy`, then what that player holds in the coin store, in a launch of its own that ends before the purchase.
Holdings HoldingsBeforeBuying(Scenario& scenario, int number, int level);
