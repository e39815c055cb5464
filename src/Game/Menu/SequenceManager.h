#pragma once

#include "Engine/Core/Action.h"
#include "Game/Gameplay/Utils/Singleton.h"

#include <deque>

/// One step of a menu sequence.
struct SequenceAction {
    std::string actionName;
    /// Called in order. One of them must report the step complete, at once or later.
    std::vector<Action> action;
};

struct ActionSequence {
    std::string sequenceName;
    std::vector<SequenceAction> actions;
};

/// Plays the scene's named sequences in the order asked for, one step at a time.
class SequenceManager : public Singleton<SequenceManager> {
public:
    std::vector<ActionSequence> sequences;
    std::string sequenceName; ///< What `SequencePreview` plays.

    void StartSpecificSequence(const std::string& name);
    void CompleteAction();
    void CompleteCurrentActionWithDelay(float delay);
    void SequencePreview() { StartSpecificSequence(sequenceName); }

    bool IsRunning() const { return isSequenceRunning; }

private:
    void StartNextSequence();
    void ExecuteNextAction();
    Task<> CompleteAfter(float delay);

    std::deque<ActionSequence> sequenceQueue;
    std::deque<SequenceAction> currentSequenceActions;
    bool isSequenceRunning = false;
    bool isActionRunning = false;
};
