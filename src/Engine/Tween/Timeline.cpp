/*
 * Puts a timeline, with the steps nested in it, at a given time. Seek works out the lap and the
 * progress within it, and Show applies the eased result and seeks the steps in turn, so they
 * follow their parent's easing. Callbacks may kill the timeline, hence the repeated IsDead checks.
 */
#include "Engine/Tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frame times add up with rounding errors; without this a tween of exactly n frames could take n + 1.
constexpr double kTimeSlack = 1e-5;

} // namespace

void Timeline::Hook::operator()() const {
    // A copy, since the callback may replace itself.
    if (callback && owner.Alive())
        Tween::Callback{callback}();
}

void Timeline::KillAllOf(Lifetime victim) {
    if (target == victim)
        Kill();
    for (const auto& step : steps)
        step.timeline->KillAllOf(victim);
}

bool Timeline::IsMoving(Lifetime subject) const {
    if (IsDead() || completed || paused)
        return false;
    return target == subject ||
           std::ranges::any_of(steps, [&](const Step& step) { return step.timeline->IsMoving(subject); });
}

double Timeline::Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + double(duration) * loops;
}

void Timeline::Begin() {
    running_ = true;
    // `begin` runs once, even if the timeline is reset and started again. At a set speed,
    // `duration` holds that speed until here: a distance of 12 at 4 becomes 3 seconds.
    if (!std::exchange(begun_, true) && begin) {
        track_ = begin();
        if (atSpeed)
            duration = duration > 0 ? track_.distance / duration : 0;
    }
    onStart();
}

void Timeline::Reset() {
    if (std::exchange(running_, false)) {
        if (track_.apply)
            track_.apply(0);
        // Undone from last to first, so that where two steps change the same property, the earlier
        // one's start value remains.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            step->timeline->Seek(-1);
    }
    completed = false;
    loopIndex_ = 0;
    shown_ = 0;
}

void Timeline::Show(float progress) {
    const float eased = Evaluate(ease, progress);
    if (track_.apply)
        track_.apply(eased);
    const bool forward = eased >= std::exchange(shown_, eased);
    for (std::size_t i = 0; i < steps.size() && !IsDead(); ++i) {
        const Step& step = steps[forward ? i : steps.size() - 1 - i];
        step.timeline->Seek(double(eased) * duration - step.start);
    }
}

void Timeline::Seek(double time) {
    if (IsDead())
        return;
    if (time + kTimeSlack < delay) {
        Reset();
        return;
    }
    if (!running_)
        Begin();
    const bool atEnd = time + kTimeSlack >= Length();
    if (IsDead() || (atEnd && completed))
        return;

    // With delay 1, duration 2 and 3 loops, time 6 gives 2.5 cycles: index 2, progress 0.5. At the
    // end the index is held at the last lap, so progress is 1, not 0 of a further one.
    const double cycles = atEnd ? loops : duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    const auto index = atEnd ? loops - 1 : std::int64_t(cycles);
    const bool yoyo = loopKind == Loop::Yoyo;
    if (index > loopIndex_ && !steps.empty()) {
        // Finish the lap, so that no call at its end is skipped.
        Show(yoyo && loopIndex_ % 2 == 1 ? 0 : 1);
        if (!yoyo)
            Reset();
        // Reset cleared this; setting it here keeps onStart from being called for each lap.
        running_ = true;
    }
    loopIndex_ = index;
    const auto progress = float(cycles - double(index));
    Show(yoyo && index % 2 == 1 ? 1 - progress : progress);

    if (!IsDead())
        onUpdate();
    completed = atEnd;
    if (atEnd && !IsDead())
        onComplete();
}
