/*
 * Each change goes to the player's properties first; listeners then get the resulting balance, not
 * the amount asked for.
 */
#include "Game/Tessaline/Game/Common/CoinsSystem.h"

#include "Game/Profile/Player.h"

void CoinsSystem::SpendCoins(int amount) {
    Player::ins().playerProperties.UseCoin(amount);
    onCoinsUpdated.Raise(Player::ins().playerProperties.coin);
}

void CoinsSystem::BuyCoins(int amount) {
    Player::ins().playerProperties.AddCoin(amount);
    ShowBalance();
}

void CoinsSystem::ShowBalance() { onCoinsUpdated.Raise(Player::ins().playerProperties.coin); }
