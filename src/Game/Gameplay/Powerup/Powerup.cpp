/*
 * Reads and spends a booster's tokens and checks its unlock level, all against the player's
 * profile.
 */
#include "Game/Gameplay/Powerup/Powerup.h"

#include "Game/Profile/Player.h"

// A negative count reads as 0, so callers can test for `== 0`.
int Powerup::Tokens() const { return std::max(Player::ins().Tokens.Count(boosterType), 0); }

bool Powerup::IsUnlocked() const { return Player::ins().Level >= boosterDataSO->unlockLevel; }

void Powerup::SpendToken() const { Player::ins().Tokens.Use(boosterType, 1); }
