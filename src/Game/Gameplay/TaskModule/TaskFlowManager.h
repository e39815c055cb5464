#pragma once

#include "Engine/Scene/Component.h"

/// One step between the spawning of the field and the first tap.
class TaskBase : public Component {
public:
    using Completion = std::function<void(bool)>;

    std::string TaskName;

    /// Calls `onTaskCompleted` once, now or later; true lets the chain go on.
    virtual void BeginTask(Completion onTaskCompleted) = 0;
};

/// Runs the start tasks one at a time, in list order.
class TaskFlowManager : public Component {
public:
    static inline Event<> OnTasksComplete;

    std::vector<Ref<TaskBase>> taskList;

    void StartGameTasks() { ExecuteNextTask(); }

private:
    void ExecuteNextTask();
    void OnTaskCompleted(bool isTaskCompleted);

    std::size_t currentTaskIndex = 0;
};
