/*
 * Adds a bundle's contents to the player's holdings and refreshes the displays.
 */
#include "Game/Utility/Bundle.h"

#include "Engine/Scene/World.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

void Bundle::Grant() const {
    for (const auto& [kind, amount] : Tokens()) {
        int& counter = Player::ins().Tokens.Counter(kind);
        // Saturating, so that a counter near the top of `int` does not wrap round to a negative
        // number.
        counter = SaturatingSum(counter, amount);
    }
    KestraneManager::instance->coinsSystem->BuyCoins(coin);
    if (endlessLifeValue > 0)
        EndlessLife::Instance()->AddEndlessTime(endlessLifeValue);
    ShowTokens();
}

void Bundle::ShowHoldings() {
    // `Grant` needs the manager, but this may also run where there is none.
    if (KestraneManager::instance)
        KestraneManager::instance->coinsSystem->ShowBalance();
    ShowTokens();
}

void Bundle::ShowTokens() {
    for (const auto& booster : FindAll<InGameBoosters>())
        booster->MyStatusUI->SetPowerUpCount(*booster);
}
