#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/BaseScene.h"

namespace Tessaline::Game::UI {

/// Shows the balance and leads to the coin shop.
class BuyCoinsBar : public Component {
public:
    Ref<BaseScene> menuScene; ///< When empty, the loaded scene's.
    Ref<Text> numCoinsText;
    Ref<Object> coinIcon;

    /// "999", "1.5K", "2M", in the game's language.
    static std::string FormatCoins(int coins);
    void OnCoinsChanged(int numCoins);
    void StartBarAnimation();
    void OnBuyButtonPressed();

private:
    void OnStart() override;
};

} // namespace Tessaline::Game::UI

using Tessaline::Game::UI::BuyCoinsBar;
