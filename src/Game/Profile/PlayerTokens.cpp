/*
 * Changes the token counts of the profile and saves it after each change. `Counter` finds the
 * count for a kind, and adding by id goes through `Add`.
 */
#include "Game/Profile/Player.h"

#include <array>

int& PlayerTokens::Counter(TokensType kind) {
    // The order must follow the values of `TokensType`, which index it from 1. Any other value
    // makes `at` throw.
    const std::array counters{&superLightningToken, &extraTimeToken, &laserToken,      &magnetToken,
                              &undoToken,           &shuffleToken,   &freezeTimeToken, &burrowToken};
    return *counters.at(std::size_t(kind) - 1);
}

void PlayerTokens::Add(TokensType kind, int amount) {
    Counter(kind) = SaturatingSum(Counter(kind), amount);
    Player::Save();
}

// Using more than is held leaves 0.
void PlayerTokens::Use(TokensType kind, int amount) {
    Counter(kind) = std::max(SaturatingSum(Counter(kind), -std::int64_t(amount)), 0);
    Player::Save();
}

void PlayerTokens::AddTokenViaID(int id, int amount) {
    using enum TokensType;
    // Undo comes before Magnet here, unlike in the enumeration.
    static constexpr std::array kById{SuperLightning, ExtraTime, Laser, Undo, Magnet, Shuffle, FreezeTime, Burrow};
    // Ids count from 0, so 3 adds Undo and 4 adds Magnet. An unknown id adds and saves nothing.
    if (id >= 0 && id < int(kById.size()))
        Add(kById[id], amount);
}
