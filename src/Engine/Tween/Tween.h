// Values that change over time. A tween plays as soon as it is made, by default with ease out-quad in
// scaled time. It reads its start value when it begins, after any delay, and ends with its target.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Ease.h"

class Timeline;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// What a tween does, worked out when it begins.
struct Track {
    std::function<void(float)> apply; ///< Takes the eased progress.
    float distance = 0;               ///< For `AtSpeed`.
};

/// A handle, harmless to use after the tween has ended. Awaiting it waits until it completes or is killed.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    Tween(Lifetime target, float seconds, std::function<Track()> begin);

    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// Reads the duration as units a second. Not inside a sequence.
    Tween AtSpeed() const;
    Tween InRealTime() const;
    /// Stands still while `clock` is held.
    Tween On(const LocalClock& clock) const;
    Tween OnFixedStep() const;
    /// Paused until played, and kept after completing so that it can be played again.
    Tween Reusable() const;

    // A callback is passed over once its `owner` has ended.
    Tween OnStart(Lifetime owner, Callback callback) const;
    Tween OnUpdate(Lifetime owner, Callback callback) const;
    Tween OnComplete(Lifetime owner, Callback callback) const;

    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    void Rewind() const;  ///< Back to the start value, paused.
    void Restart() const; ///< Rewinds and plays.
    void Kill() const;    ///< Stops where it is, without completing.

    struct Awaiter : Waiter {
        explicit Awaiter(Ref<Timeline> awaited) : timeline(awaited) {}
        bool await_ready() const { return IsOver(); }
        bool IsOver() const override;
        Ref<Timeline> timeline;
    };
    Awaiter operator co_await() const { return Awaiter(timeline_); }

protected:
    friend class Sequence;

    template <class Change> Tween Edit(Change change) const;

    Ref<Timeline> timeline_;
};

/// Tweens, pauses and calls on one timeline; time left over from a step carries into the next.
/// Add the steps before setting loops or callbacks.
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime target);

    Sequence Append(const Tween& step) const;
    /// Starts together with the last appended step.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
    Sequence Wait(float seconds) const;
    /// `callback` is passed over once the sequence's target has ended.
    Sequence Call(Callback callback) const;
};

/// Calls back after `seconds` of real time.
Tween DelayedCall(Lifetime owner, float seconds, Tween::Callback callback);
/// Kills every tween of `target`, also inside sequences.
void KillTweens(Lifetime target);
bool IsTweening(Lifetime target);

/// From `get()` at its beginning to `to`.
template <class T, class Get, class Set> Tween TweenValue(Lifetime target, Get get, Set set, T to, float seconds) {
    return Tween(target, seconds, [=] {
        const T from = get();
        Track track{[=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }};
        if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, float>)
            track.distance = glm::distance(from, to);
        return track;
    });
}

/// Hands `set` the values from `from` to `to`.
Tween FloatTween(Lifetime target, float from, float to, float seconds, std::function<void(float)> set);

namespace Tweens {

// The `Application` calls these. Tweens advance in creation order.
void Update();
void FixedUpdate();
std::size_t LiveCount();

} // namespace Tweens
