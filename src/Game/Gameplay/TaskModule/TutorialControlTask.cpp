/*
 * Completes at once when no tutorial is due, and otherwise when the popup reports false.
 */
#include "Game/Gameplay/TaskModule/TutorialControlTask.h"

#include "Game/Data/InGameBoosterController.h"
#include "Game/Gameplay/GameScenePopups/TutorialPopup.h"

void TutorialControlTask::BeginTask(Completion onTaskCompleted) {
    localTaskComplete = std::move(onTaskCompleted);
    if (tutorialController->CheckForTutorial())
        Listen(TutorialPopup::OnTutorialStatus, &TutorialControlTask::ListenTutorial);
    else
        localTaskComplete(true);
}

void TutorialControlTask::ListenTutorial(bool status) {
    if (status)
        return;
    // Unsubscribing comes first, so that a later false from another tutorial cannot complete this
    // task twice.
    TutorialPopup::OnTutorialStatus.Unsubscribe(WhileEnabled());
    localTaskComplete(true);
}
