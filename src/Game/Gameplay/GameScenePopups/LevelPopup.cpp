/*
 * Holds what the level's popups share: switching field input, holding and resuming the clock, and
 * the way out through GameSceneHandler.
 */
#include "Game/Gameplay/GameScenePopups/LevelPopup.h"

#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TimeManager.h"

void LevelPopup::OnEnable() {
    SelectionDetection::OnSelectionModeChange.Raise(false);
    TimeManager::Instance()->HoldWhile(WhileOpen());
}

GameSceneHandler& LevelPopup::Router() { return *FindFirst<GameSceneHandler>(); }

void LevelPopup::ShowGoalOutlines(bool shown) {
    if (const auto level = GameManager::Instance())
        level->QuestContainerOutline(shown);
}

void LevelPopup::ResumeLevel() {
    SelectionDetection::OnSelectionModeChange.Raise(true);
    if (const auto clock = TimeManager::Instance())
        clock->ResumeTime();
}

void LevelPopup::GiveUp() {
    // The life must go first: ReturnToMenu sets leaving_, after which ForfeitLife returns without
    // taking one.
    Router().ForfeitLife();
    Router().ReturnToMenu();
}
