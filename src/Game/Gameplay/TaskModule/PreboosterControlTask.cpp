#include "Game/Gameplay/TaskModule/PreboosterControlTask.h"

#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/PreBoosterManager.h"
#include "Game/Gameplay/SelectionDetection.h"

Task<> PreboosterControlTask::CheckPreBooster(Completion onTaskCompleted) {
    // A copy: a synchronisation may renew the record while the boosters play.
    const std::vector<int> picks = LevelDataManager::Instance()->sendedData.selectedBoosterIDs;
    if (!picks.empty()) {
        // Merges would switch input on while the boosters still send objects to the bar.
        const Span playing;
        SelectionDetection::HoldOffWhile(playing);
        isAction = true;
        SelectionDetection::OnSelectionModeChange.Raise(false);
        for (const int id : picks) {
            try {
                co_await PlayBooster(id);
            } catch (const std::exception& error) {
                Log::Error("The pre-level booster {} failed: {}", id, error.what());
            }
        }
        isAction = false;
        SelectionDetection::OnSelectionModeChange.Raise(true);
    }
    onTaskCompleted(true);
}

Task<> PreboosterControlTask::PlayBooster(int id) {
    const Ref<PreGameBoosters> booster = _preBoosterManager->GetBoosterWithID(id);
    // A retry reads the same picks again, and an earlier booster may have won the level.
    if (!booster || booster->Tokens() == 0 || GameManager::Instance()->IsWon())
        co_return;
    co_await _preBoosterManager->DoPreboosterEffect(booster);
    co_await booster->UsePreBooster();
}
