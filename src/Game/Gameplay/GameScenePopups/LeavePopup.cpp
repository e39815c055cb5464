/*
 * Stops the clock and hides the goal outlines while open, and undoes both on closing.
 */
#include "Game/Gameplay/GameScenePopups/LeavePopup.h"

#include "Game/Gameplay/TimeManager.h"

void LeavePopup::OnEnable() {
    TimeManager::Instance()->StopTime();
    LevelPopup::OnEnable();
    ShowGoalOutlines(false);
}

void LeavePopup::OnClose() {
    ResumeLevel();
    ShowGoalOutlines(true);
}
