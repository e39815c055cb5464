#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <set>

/// Told when the states that it is attached to are entered and left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(const std::string& /*state*/) {}
    virtual void OnStateExit(const std::string& /*state*/) {}
};

/// A state machine of clips. Whenever it is enabled it begins in the state that was added first.
class Animator : public Component {
public:
    /// As the `from` of a transition.
    static constexpr const char* kAnyState = "";

    float speed = 1;
    /// When it has one, it stands still while that is held.
    Ref<const LocalClock> clock;
    float blendSeconds = 0.1f;

    // Building. Of the transitions that are due, the one added first is taken.
    Animator& State(const std::string& name, const Clip& clip = Clip());
    Animator& Behave(const std::string& state, std::shared_ptr<StateBehaviour> behaviour);
    Animator& WhenTriggered(const std::string& trigger, const std::string& from, const std::string& to);
    Animator& WhenFlag(const std::string& flag, bool value, const std::string& from, const std::string& to);
    Animator& WhenFinished(const std::string& from, const std::string& to);

    /// Starts the state from its beginning. An unknown one is logged.
    void Play(const std::string& state);
    /// It stays set until a transition takes it.
    void SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
    void SetFlag(const std::string& flag, bool value) { flags_[flag] = value; }
    bool GetFlag(const std::string& flag) const;
    /// Holds the pose until the next state is entered.
    void StopPlayback() { stopped_ = true; }
    const std::string& CurrentState() const { return current_; }

private:
    struct Node {
        std::shared_ptr<const Clip> clip;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };
    struct Transition {
        enum class Cause { Trigger, Flag, Finish } cause;
        std::string parameter;
        bool value;
        std::string from;
        std::string to;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Enter(const std::string& state, float blend);
    void Announce();
    bool Takes(const Transition& transition);

    std::map<std::string, Node> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> flags_;
    std::set<std::string> triggers_;
    std::string first_;
    std::string current_;
    std::string announced_;
    ClipPlayer player_;
    bool announcementDue_ = false;
    bool stopped_ = false;
};
