#pragma once

#include "Game/Tessaline/Core/Popup.h"

class GameSceneHandler;

/// A popup that pauses or ends the level: while it is there, input on the field is off and the clock stands.
class LevelPopup : public Popup {
protected:
    void OnEnable() override;

    static GameSceneHandler& Router();
    static void ShowGoalOutlines(bool shown);
    /// Switches input on and lets the clock run. Safe while the scene is being torn down.
    static void ResumeLevel();
    /// Costs a life.
    static void GiveUp();
};
