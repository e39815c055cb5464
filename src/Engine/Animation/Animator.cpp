/*
 * Runs a state machine whose states are clips, which a ClipPlayer plays. Every change of state
 * goes through Enter, which starts the clip at once but leaves the behaviours untold until
 * Announce runs from OnAnimate. A frame first announces what was entered since the last one, then
 * advances the clip, then takes at most one transition.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Clock.h"

Animator& Animator::State(const std::string& name, const Clip& clip) {
    // A copy, so later edits to the caller's clip change nothing here. Adding a name again
    // replaces its clip and keeps its behaviours.
    states_[name].clip = std::make_shared<Clip>(clip);
    if (first_.empty()) {
        first_ = name;
        if (IsLive())
            Enter(name, 0);
    }
    return *this;
}

Animator& Animator::Behave(const std::string& state, std::shared_ptr<StateBehaviour> behaviour) {
    // Throws unless the state was added before.
    states_.at(state).behaviours.push_back(std::move(behaviour));
    return *this;
}

Animator& Animator::WhenTriggered(const std::string& trigger, const std::string& from, const std::string& to) {
    transitions_.push_back({Transition::Cause::Trigger, trigger, true, from, to});
    return *this;
}

Animator& Animator::WhenFlag(const std::string& flag, bool value, const std::string& from, const std::string& to) {
    transitions_.push_back({Transition::Cause::Flag, flag, value, from, to});
    return *this;
}

Animator& Animator::WhenFinished(const std::string& from, const std::string& to) {
    transitions_.push_back({Transition::Cause::Finish, "", true, from, to});
    return *this;
}

void Animator::Play(const std::string& state) { Enter(state, blendSeconds); }

bool Animator::GetFlag(const std::string& flag) const {
    const auto found = flags_.find(flag);
    return found != flags_.end() && found->second;
}

void Animator::OnEnable() {
    if (current_.empty() && !first_.empty())
        Enter(first_, 0);
}

void Animator::OnDisable() {
    // Flags outlast a disable, but pending triggers do not. No OnStateExit is called for the state
    // dropped here.
    current_.clear();
    announced_.clear();
    triggers_.clear();
}

void Animator::OnAnimate() {
    if (current_.empty() || (clock && clock->IsHeld()))
        return;
    Announce();
    if (!stopped_)
        player_.Advance(Clock::Delta() * speed);
    for (const Transition& transition : transitions_)
        if (Takes(transition)) {
            Play(transition.to);
            Announce();
            break;
        }
}

void Animator::Enter(const std::string& state, float blend) {
    const auto found = states_.find(state);
    if (found == states_.end())
        return Log::Error("The animator of '{}' has no state '{}'", object().name, state);
    current_ = state;
    stopped_ = false;
    // Set even when the state is the current one, so replaying it tells its behaviours of an exit
    // and an entry.
    announcementDue_ = true;
    player_.Play(found->second.clip, found->second.clip->loops, blend);
}

// Behaviours hear of a state in the animators' part of the frame, never inside the call that created or played it.
void Animator::Announce() {
    if (!std::exchange(announcementDue_, false))
        return;
    // A copy, since a behaviour may call Play and change current_; that change is announced by a
    // later call. If A and then B are played before an announcement, only B is announced.
    const std::string entered = current_;
    if (const std::string left = std::exchange(announced_, entered); !left.empty())
        for (const auto& behaviour : states_.at(left).behaviours)
            behaviour->OnStateExit(left);
    for (const auto& behaviour : states_.at(entered).behaviours)
        behaviour->OnStateEnter(entered);
}

bool Animator::Takes(const Transition& transition) {
    // Tested before the cause, so that a trigger is not used up by a transition from some other
    // state.
    if (current_.empty() || (transition.from != current_ && transition.from != kAnyState))
        return false;
    switch (transition.cause) {
    case Transition::Cause::Trigger: return triggers_.erase(transition.parameter) > 0;
    // Without the test of `to`, a flag left set would restart its state every frame. A flag never
    // set counts as false.
    case Transition::Cause::Flag: return transition.to != current_ && GetFlag(transition.parameter) == transition.value;
    // Stays true after a looping clip's first lap. A clip of length 0 has ended after its first
    // advance.
    case Transition::Cause::Finish: return player_.HasEnded();
    }
    return false;
}
