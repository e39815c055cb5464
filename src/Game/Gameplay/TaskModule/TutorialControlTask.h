#pragma once

#include "Game/Gameplay/TaskModule/TaskFlowManager.h"

class InGameBoosterController;

/// Sets the booster bar up, and waits for its tutorial if one is due.
class TutorialControlTask : public TaskBase {
public:
    Ref<InGameBoosterController> tutorialController;

    void BeginTask(Completion onTaskCompleted) override;

private:
    void ListenTutorial(bool status);

    Completion localTaskComplete;
};
