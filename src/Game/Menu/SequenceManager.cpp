/*
 * Queues named sequences and plays them in turn, step by step. The calls of a step run in order,
 * and the next step waits until CompleteAction is called, so a step that is never reported holds
 * up everything behind it. When the steps run out, the next sequence in the queue starts.
 */
#include "Game/Menu/SequenceManager.h"

#include <algorithm>

void SequenceManager::StartSpecificSequence(const std::string& name) {
    const auto found = std::ranges::find(sequences, name, &ActionSequence::sequenceName);
    if (found == sequences.end())
        return Log::Error("Sequence '{}' not found!", name);

    Log::Info("Sequence '{}' added to queue! Queue count: {}", name, sequenceQueue.size() + 1);
    // A copy is queued, which leaves the original in place to be asked for again, even while it is
    // waiting or playing.
    sequenceQueue.push_back(*found);
    if (!isSequenceRunning)
        StartNextSequence();
}

void SequenceManager::CompleteAction() {
    // A report that comes while no step is running is ignored. The flag must be cleared before the
    // next step is tried, because ExecuteNextAction turns back while it is set.
    if (std::exchange(isActionRunning, false))
        ExecuteNextAction();
}

void SequenceManager::CompleteCurrentActionWithDelay(float delay) { StartRoutine(CompleteAfter(delay)); }

Task<> SequenceManager::CompleteAfter(float delay) {
    co_await Wait(delay);
    CompleteAction();
}

void SequenceManager::StartNextSequence() {
    isSequenceRunning = !sequenceQueue.empty();
    if (!isSequenceRunning)
        return Log::Info("All sequences completed!");

    const ActionSequence next = std::move(sequenceQueue.front());
    sequenceQueue.pop_front();
    Log::Info("Starting Sequence: {}. Remaining in queue: {}", next.sequenceName, sequenceQueue.size());
    currentSequenceActions.assign(next.actions.begin(), next.actions.end());
    ExecuteNextAction();
}

void SequenceManager::ExecuteNextAction() {
    if (currentSequenceActions.empty())
        return StartNextSequence();
    if (std::exchange(isActionRunning, true))
        return;

    // A local, because a call that completes the step starts the next ones before it returns.
    const SequenceAction currentAction = std::move(currentSequenceActions.front());
    currentSequenceActions.pop_front();
    // One failing call must not keep the step from reporting, which would stall the whole menu.
    for (const Action& call : currentAction.action)
        Log::Guard(call.name.c_str(), call);
}
