#include "Game/Gameplay/TaskModule/StartGameTask.h"

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TimeManager.h"

void StartGameTask::BeginTask(Completion onTaskCompleted) {
    // The record in play, not the profile's level: a pre-level booster may have won the level already.
    _timeManager->StartTime(GameManager::Instance()->currentLevelData->duration);
    SelectionDetection::OnSelectionModeChange.Raise(true);
    onTaskCompleted(true);
}
