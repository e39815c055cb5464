#pragma once

#include "Game/Gameplay/GameScenePopups/LevelPopup.h"

/// Pauses the level; leaving costs a life.
class LeavePopup : public LevelPopup {
public:
    void GoMainMenu() { GiveUp(); }

private:
    void OnEnable() override;
    void OnClose() override;
};
