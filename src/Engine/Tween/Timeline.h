#pragma once

#include "Engine/Tween/Tween.h"

#include <memory>

/// What a `Tween` handle points to: one track, or the steps of a sequence.
class Timeline : public Tracked {
public:
    struct Hook {
        Lifetime owner;
        Tween::Callback callback;

        void operator()() const;
    };
    struct Step {
        float start = 0;
        std::unique_ptr<Timeline> timeline;
    };

    bool IsDead() const { return !target.Alive(); }
    void Kill() { target = {}; }
    void KillAllOf(Lifetime victim);
    bool IsMoving(Lifetime subject) const;
    /// Delay and all loops; infinite when it loops forever.
    double Length() const;
    /// Shows the state at `time` from the start of the delay. Going back calls nothing.
    void Seek(double time);

    Lifetime target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool atSpeed = false;
    bool realTime = false;
    Ref<const LocalClock> clock; ///< When it has one.
    bool fixedStep = false;
    bool reusable = false;
    bool paused = false;
    bool completed = false;
    double elapsed = 0;

    std::function<Track()> begin;
    std::vector<Step> steps;
    float lastAppended = 0;
    Hook onStart;
    Hook onUpdate;
    Hook onComplete;

private:
    void Begin();
    void Reset();
    void Show(float progress);

    Track track_;
    bool begun_ = false;
    bool running_ = false;
    std::int64_t loopIndex_ = 0;
    float shown_ = 0;
};
