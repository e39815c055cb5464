#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Gameplay/GameScenePopups/LevelPopup.h"

/// The level is lost for good.
class FailPopup : public LevelPopup {
public:
    Ref<Button> tryAgainButton;

    /// Costs a life; without one, and without unlimited lives, it leads to the menu.
    void RestartGame();
    /// Costs a life.
    void GoMainMenu() { GiveUp(); }

private:
    void OnCreate() override;
    void OnEnable() override;
};
