#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Game/Gameplay/GameScenePopups/LevelPopup.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"

/// Pops a star of the win popup in.
class OpenStarAnimation : public Component {
public:
    Vec3 initialScale{1}; ///< What it grows to.

    void OpenStar(float delayTime);

private:
    Task<> Pop(float delayTime);
};

/// Rates the win and pays its stars and coins. The level number has been raised already.
class WellDonePopup : public LevelPopup {
public:
    static constexpr int kWinReward = 20; ///< Coins for a win, to which the seconds left are added.

    std::vector<Ref<Image>> starImages;
    Ref<Text> timeText;
    Ref<Text> earnedCoinText;
    Ref<Text> headerText;
    Template goldPrefab;
    Ref<Object> targetTransform;
    Ref<BuyCoinsBar> buyCoinsBar;
    Ref<Button> continueButton;

    void GoMainMenu();

private:
    void OnStart() override;
    void OnDisable() override;
    void InitializeWellDonePopup();
    void CalculateCoins();
    Task<> OpenStars(int i);
    Task<> SpawnAndMoveGolds();
    void PayShare(int coins);

    int earnedCoins = 0;
};
