#pragma once

#include "Engine/Scene/Component.h"

namespace Tessaline::Game::Common {

/// Changes the profile's balance and tells its listeners.
class CoinsSystem : public Component {
public:
    /// Stops at 0; callers check the balance first.
    void SpendCoins(int amount);
    void BuyCoins(int amount);
    /// Tells the listeners the balance again, as when it was put back.
    void ShowBalance();

    void Subscribe(Lifetime owner, std::function<void(int)> callback) {
        onCoinsUpdated.Subscribe(owner, std::move(callback));
    }
    void Unsubscribe(Lifetime owner) { onCoinsUpdated.Unsubscribe(owner); }

private:
    Event<int> onCoinsUpdated;
};

} // namespace Tessaline::Game::Common

using Tessaline::Game::Common::CoinsSystem;
