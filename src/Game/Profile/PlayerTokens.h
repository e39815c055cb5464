/*
 * Keeps one count per booster and reaches it by `TokensType`, so that a caller can pick the
 * booster at run time. The named methods only fix the kind and forward to `Add` or `Use`, so the
 * rules for a change sit in those two. `Fields` passes the same eight counters to a visitor.
 */
#pragma once

#include "Engine/Storage/Record.h"
#include "Game/Profile/TokensType.h"

/// The booster tokens owned. Every change saves the profile.
struct PlayerTokens {
    // Without the initialisers these plain integers would start out indeterminate; with them a new
    // object owns none of any booster.
    int superLightningToken = 0;
    int extraTimeToken = 0;
    int laserToken = 0;
    int magnetToken = 0;
    int undoToken = 0;
    int shuffleToken = 0;
    int freezeTimeToken = 0;
    int burrowToken = 0;

    // A counter left out here is not visited. A new booster therefore needs a member, an entry in
    // this list and a `TokensType` value.
    void Fields(auto&& visit) {
        FIELD(superLightningToken), FIELD(extraTimeToken), FIELD(laserToken), FIELD(magnetToken), FIELD(undoToken),
            FIELD(shuffleToken), FIELD(freezeTimeToken), FIELD(burrowToken);
    }

    /// Throws for `None`.
    int& Counter(TokensType kind);
    // Returns a copy of what `Counter` refers to, so `None` throws here as well.
    int Count(TokensType kind) { return Counter(kind); }
    void Add(TokensType kind, int amount);
    /// Stops at 0.
    void Use(TokensType kind, int amount);
    /// By a definition's `boosterID`; any other id does nothing.
    void AddTokenViaID(int id, int amount);

    void AddSuperLightningToken(int amount) { Add(TokensType::SuperLightning, amount); }
    void AddExtraTimeToken(int amount) { Add(TokensType::ExtraTime, amount); }
    void AddLaserToken(int amount) { Add(TokensType::Laser, amount); }
    void AddMagnetToken(int amount) { Add(TokensType::Magnet, amount); }
    void AddUndoToken(int amount) { Add(TokensType::Undo, amount); }
    void AddShuffleToken(int amount) { Add(TokensType::Shuffle, amount); }
    void AddFreezeTimeToken(int amount) { Add(TokensType::FreezeTime, amount); }
    void AddBurrowToken(int amount) { Add(TokensType::Burrow, amount); }
    void UseSuperLightningToken(int amount) { Use(TokensType::SuperLightning, amount); }
    void UseExtraTimeToken(int amount) { Use(TokensType::ExtraTime, amount); }
    void UseLaserToken(int amount) { Use(TokensType::Laser, amount); }
    void UseMagnetToken(int amount) { Use(TokensType::Magnet, amount); }
    void UseUndoToken(int amount) { Use(TokensType::Undo, amount); }
    void UseShuffleToken(int amount) { Use(TokensType::Shuffle, amount); }
    void UseFreezeTimeToken(int amount) { Use(TokensType::FreezeTime, amount); }
    void UseBurrowToken(int amount) { Use(TokensType::Burrow, amount); }
};
