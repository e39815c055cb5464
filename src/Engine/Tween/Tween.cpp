/*
 * Keeps the free-standing timelines in one per-run list that owns them, while handles only refer
 * to them. A handle's setters go through `Edit`, which does nothing once the timeline is gone.
 * Every frame or fixed step, `AdvanceAll` adds time to the timelines of that kind, seeks them and
 * sweeps out the dead. Adding a step to a sequence moves its timeline out of the list and into the
 * sequence, so the list no longer advances it by itself.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Tween/Timeline.h"

#include <algorithm>

namespace {

// A slot is null from when a sequence takes its timeline until the next sweep.
using Timelines = std::vector<std::unique_ptr<Timeline>>;

// Leaves a null slot instead of erasing it, because a callback may build a sequence while
// `AdvanceAll` walks the list by index. Gives null when the reference is empty or the timeline
// already belongs to a sequence.
std::unique_ptr<Timeline> Take(Ref<Timeline> timeline) {
    for (auto& slot : PerRun<Timelines>())
        if (slot && slot.get() == timeline.Get())
            return std::move(slot);
    return nullptr;
}

void Advance(Timeline& timeline, float seconds) {
    timeline.elapsed += seconds;
    // A `std::exception` out of `Seek` ends this tween only; the loop in `AdvanceAll` goes on to
    // the next.
    try {
        timeline.Seek(timeline.elapsed);
    } catch (const std::exception& error) {
        Log::Error("Exception in a tween: {}", error.what());
        timeline.Kill();
    }
    if (timeline.completed && !timeline.reusable)
        timeline.Kill();
}

void AdvanceAll(bool fixedStep) {
    auto& timelines = PerRun<Timelines>();
    // Callbacks may add tweens and so reallocate the list, hence the index, and a pointer to the
    // timeline rather than to its slot. `count` is taken beforehand, so tweens made during this
    // pass wait for the next one.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        Timeline* timeline = timelines[i].get();
        if (!timeline || timeline->fixedStep != fixedStep || timeline->paused || timeline->completed ||
            (timeline->clock && timeline->clock->IsHeld()))
            continue;
        const float frameTime = timeline->realTime ? Clock::RealDelta() : Clock::Delta();
        // A fixed step has a constant length, so `realTime` makes no difference there.
        Advance(*timeline, fixedStep ? Clock::kFixedStep : frameTime);
    }
    std::erase_if(timelines, [](const auto& timeline) { return !timeline || timeline->IsDead(); });
}

} // namespace

// `begin` may be null, as it is for sequences and waits, which have no value of their own to
// change.
Tween::Tween(Lifetime target, float seconds, std::function<Track()> begin) {
    Timeline& timeline = *PerRun<Timelines>().emplace_back(std::make_unique<Timeline>());
    timeline.target = target;
    timeline.duration = std::max(seconds, 0.f);
    timeline.begin = std::move(begin);
    timeline_ = timeline;
}

template <class Change> Tween Tween::Edit(Change change) const {
    if (timeline_)
        change(*timeline_);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Edit([&](Timeline& t) { t.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](Timeline& t) { t.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, Loop kind) const {
    return Edit([&](Timeline& t) {
        t.loops = count < 0 ? kForever : std::max(count, 1);
        t.loopKind = kind;
    });
}

Tween Tween::AtSpeed() const {
    return Edit([](Timeline& t) { t.atSpeed = true; });
}

Tween Tween::InRealTime() const {
    return Edit([](Timeline& t) { t.realTime = true; });
}

Tween Tween::On(const LocalClock& clock) const {
    return Edit([&](Timeline& t) { t.clock = clock; });
}

Tween Tween::OnFixedStep() const {
    return Edit([](Timeline& t) { t.fixedStep = true; });
}

// `Advance` does not kill a reusable timeline when it completes, so it stays in the list until it
// is killed or its target ends.
Tween Tween::Reusable() const {
    return Edit([](Timeline& t) { t.reusable = t.paused = true; });
}

// Each hook holds one callback; setting it again replaces the earlier one.
Tween Tween::OnStart(Lifetime owner, Callback callback) const {
    return Edit([&](Timeline& t) { t.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(Lifetime owner, Callback callback) const {
    return Edit([&](Timeline& t) { t.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Lifetime owner, Callback callback) const {
    return Edit([&](Timeline& t) { t.onComplete = {owner, std::move(callback)}; });
}

bool Tween::IsPlaying() const { return timeline_ && timeline_->IsMoving(timeline_->target); }

void Tween::Play() const {
    Edit([](Timeline& t) { t.paused = false; });
}

void Tween::Pause() const {
    Edit([](Timeline& t) { t.paused = true; });
}

void Tween::Rewind() const {
    Edit([](Timeline& t) {
        // -1 lies before the start of the delay, so the delay runs again too. `elapsed` is cleared
        // for the next `Advance`, which adds to it.
        t.Seek(-1);
        t.elapsed = 0;
        t.paused = true;
    });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Kill() const {
    Edit([](Timeline& t) { t.Kill(); });
}

bool Tween::Awaiter::IsOver() const { return !timeline || timeline->IsDead() || timeline->completed; }

// Starts with length 0, which `Insert` extends. Linear replaces the default ease, which would
// apply to the sequence as a whole.
Sequence::Sequence(Lifetime target) : Tween(target, 0, nullptr) { With(Ease::Linear); }

// If the sequence is gone, `step` is not taken and plays on by itself. A step that is already in a
// sequence is ignored.
Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    Edit([&](Timeline& t) {
        auto taken = Take(step.timeline_);
        if (!taken)
            return;
        // The step has left the list by now, so throwing destroys it.
        if (taken->loops == kForever || taken->atSpeed)
            throw std::logic_error("A step of a sequence needs a known length");
        // A step of length 1 at 1.5 extends a sequence of 2 seconds to 2.5; at 0.5 it would leave
        // it at 2.
        t.duration = std::max(t.duration, atSeconds + float(taken->Length()));
        // Keeps the steps sorted by start, and those with equal starts in the order they were
        // added: with starts 0, 1 and 2, another 1 goes in before the 2.
        const auto later = std::ranges::upper_bound(t.steps, atSeconds, {}, &Timeline::Step::start);
        t.steps.insert(later, {atSeconds, std::move(taken)});
    });
    return *this;
}

// Remembers the old end as the start for this step and for later joins. Appending 1 second,
// appending 2 and joining 3 gives the starts 0, 1 and 1, and a length of 4.
Sequence Sequence::Append(const Tween& step) const {
    Edit([](Timeline& t) { t.lastAppended = t.duration; });
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const { return Insert(timeline_ ? timeline_->lastAppended : 0, step); }

// Targets `Lifetime::Forever()` because a pause has no object whose end should cut it short.
Sequence Sequence::Wait(float seconds) const { return Append(Tween(Lifetime::Forever(), seconds, nullptr)); }

// The step has length 0, so one appended after it starts at the same moment.
Sequence Sequence::Call(Callback callback) const {
    const Lifetime owner = timeline_ ? timeline_->target : Lifetime();
    return Append(Tween(owner, 0, nullptr).OnComplete(owner, std::move(callback)));
}

// `owner` is the target as well, so `KillTweens(owner)` also cancels the call.
Tween DelayedCall(Lifetime owner, float seconds, Tween::Callback callback) {
    return Tween(owner, seconds, nullptr).InRealTime().OnComplete(owner, std::move(callback));
}

void KillTweens(Lifetime target) {
    for (const auto& timeline : PerRun<Timelines>())
        if (timeline)
            timeline->KillAllOf(target);
}

bool IsTweening(Lifetime target) {
    return std::ranges::any_of(PerRun<Timelines>(),
                               [&](const auto& timeline) { return timeline && timeline->IsMoving(target); });
}

// `from` is captured, not read from the target, so every beginning starts from the same value.
Tween FloatTween(Lifetime target, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenValue(target, [from] { return from; }, std::move(set), to, seconds);
}

void Tweens::Update() { AdvanceAll(false); }

void Tweens::FixedUpdate() { AdvanceAll(true); }

// A sequence counts as one, however many steps it holds.
std::size_t Tweens::LiveCount() {
    return std::ranges::count_if(PerRun<Timelines>(),
                                 [](const auto& timeline) { return timeline && !timeline->IsDead(); });
}
