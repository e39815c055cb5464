/*
 * Chains the tasks through their completion callbacks; a task that reports false leaves the chain
 * where it is.
 */
#include "Game/Gameplay/TaskModule/TaskFlowManager.h"

void TaskFlowManager::ExecuteNextTask() {
    if (currentTaskIndex < taskList.size()) {
        // A task may finish after this manager is gone, so the callback checks its reference
        // first.
        taskList[currentTaskIndex]->BeginTask([self = Ref(this)](bool completed) {
            if (self)
                self->OnTaskCompleted(completed);
        });
        return;
    }
    Log::Info("Tüm görevler tamamlandı.");
    OnTasksComplete.Raise();
}

void TaskFlowManager::OnTaskCompleted(bool isTaskCompleted) {
    if (!isTaskCompleted)
        return;
    ++currentTaskIndex;
    ExecuteNextTask();
}
