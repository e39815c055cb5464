#pragma once

#include "Game/Gameplay/TaskModule/TaskFlowManager.h"

class TimeManager;

/// Starts the clock and switches input on.
class StartGameTask : public TaskBase {
public:
    Ref<TimeManager> _timeManager;

    void BeginTask(Completion onTaskCompleted) override;
};
