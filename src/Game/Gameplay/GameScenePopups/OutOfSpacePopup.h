#pragma once

#include "Game/Gameplay/GameScenePopups/LevelPopup.h"

/// The bar is full: pay to free three places, or give up.
class OutOfSpacePopup : public LevelPopup {
public:
    int outOfSpaceCoin = 250; ///< Coins to free three places.

    void ThrowObjects();
    void SpendLife();

private:
    void OnEnable() override;
    void OnClose() override;
};
