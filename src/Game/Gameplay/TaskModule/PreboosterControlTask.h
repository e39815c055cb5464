#pragma once

#include "Game/Gameplay/TaskModule/TaskFlowManager.h"

class PreBoosterManager;

/// Plays the picked pre-level boosters one after another, each behind its banner, with input off.
class PreboosterControlTask : public TaskBase {
public:
    Ref<PreBoosterManager> _preBoosterManager;
    bool isAction = false; ///< The boosters are acting.

    void BeginTask(Completion onTaskCompleted) override { StartTask(CheckPreBooster(std::move(onTaskCompleted))); }

private:
    Task<> CheckPreBooster(Completion onTaskCompleted);
    Task<> PlayBooster(int id);
};
