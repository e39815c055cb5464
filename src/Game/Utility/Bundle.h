#pragma once

#include "Game/Profile/TokensType.h"

#include <array>
#include <utility>

/// What a purchase or a gift grants.
struct Bundle {
    int coin = 0;
    int undo = 0;
    int extraTime = 0;
    int magnet = 0;
    int shuffle = 0;
    int laser = 0;
    int endlessLifeValue = 0; ///< Seconds of unlimited lives.

    constexpr std::array<std::pair<TokensType, int>, 5> Tokens() const {
        using enum TokensType;
        return {{{Undo, undo}, {ExtraTime, extraTime}, {Magnet, magnet}, {Shuffle, shuffle}, {Laser, laser}}};
    }
    /// The coins and tokens go into the profile in one save. A level's booster bar shows the new counts.
    void Grant() const;
    /// Shows the balance and the tokens that the profile holds, as after a change of them.
    static void ShowHoldings();

private:
    static void ShowTokens();
};
