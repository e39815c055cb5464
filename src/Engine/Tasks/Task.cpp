/*
 * Runs coroutine tasks across frames, with one `Fiber` for each started task. `Tasks::Start` runs
 * a task at once; its innermost `co_await` reaches `Waiter::Park`, which notes on `Fiber::current`
 * what to resume and which waiter to ask. `Tasks::Resume` later asks the waiters of its phase and
 * continues the tasks whose wait is over. Stopping only clears the owner: the coroutine frames
 * stay until `Tasks::Resume` erases the fiber after its loop, so a running task can stop itself.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <algorithm>
#include <memory>

/// A started task with the chain of tasks that it awaits, parked on one `Waiter`.
class Fiber : public Tracked {
public:
    Fiber(Lifetime owner, Task<> task) : owner_(owner), root_(std::move(task)), innermost_(root_.handle_) {}

    bool IsRunning() const { return owner_.Alive(); }
    void Stop() { owner_ = {}; }

    void Park(std::coroutine_handle<> task, const PromiseBase& promise, const Waiter& waiter) {
        innermost_ = task;
        promise_ = &promise;
        waiter_ = &waiter;
    }

    void ResumeIfDue(Phase phase) {
        if (!IsRunning() || waiter_->When() != phase)
            return;
        // Comes before the question whether the wait is over, so that a task is not resumed on a
        // dead object in the frame where both hold.
        if (waiter_->IsAbandoned() || !EverySelfAlive())
            Stop();
        else
            Guarded([this] {
                if (waiter_->IsOver())
                    Continue();
            });
    }

    void Begin() {
        Guarded([this] { Continue(); });
    }

    static inline Fiber* current = nullptr;

private:
    // Walks from the parked task up through those that await it; one dead object in the chain ends
    // the whole fiber.
    bool EverySelfAlive() const {
        for (const PromiseBase* promise = promise_; promise; promise = promise->caller)
            if (!promise->self.Alive())
                return false;
        return true;
    }

    void Continue() {
        // A running task may start another, so the outer fiber is put back for its own next
        // `Park`.
        Fiber* outer = std::exchange(current, this);
        innermost_.resume();
        current = outer;
        // True once the outermost task has returned or thrown; `await_resume` then rethrows its
        // exception for `Guarded` to log.
        if (root_.handle_.done()) {
            Stop();
            root_.await_resume();
        }
    }

    template <class Work> void Guarded(Work work) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("Exception in a task: {}", error.what());
            Stop();
        }
    }

    Lifetime owner_;
    Task<> root_;
    // These three point into the coroutine frames that `root_` owns.
    std::coroutine_handle<> innermost_;
    const PromiseBase* promise_ = nullptr;
    const Waiter* waiter_ = nullptr;
};

namespace {

// Frame times add up with rounding errors; without this a wait of exactly n frames could take n + 1.
constexpr double kTimeSlack = 1e-5;

using Fibers = std::vector<std::unique_ptr<Fiber>>;

Task<> CallAfter(float seconds, std::function<void()> call) {
    co_await Wait(seconds);
    call();
}

Task<> CallEvery(float firstDelay, float interval, std::function<void()> call) {
    // Counted from the schedule and not from the last call, so that it does not drift.
    for (double due = Clock::Now() + firstDelay;; due += interval) {
        // From time 10 with a delay of 1 and an interval of 2, calls are due at 11, 13 and 15;
        // after one at 11.25 the wait is 1.75. Calls missed in a long frame are made up one per
        // frame, since even a negative wait lasts until the next.
        co_await Wait(float(due - Clock::Now()));
        call();
    }
}

} // namespace

void Waiter::Park(std::coroutine_handle<> task, const PromiseBase& promise) const {
    Fiber::current->Park(task, promise, *this);
}

bool TaskHandle::IsRunning() const { return fiber_ && fiber_->IsRunning(); }

void TaskHandle::Stop() const {
    if (fiber_)
        fiber_->Stop();
}

TaskHandle Tasks::Start(Lifetime owner, Task<> task) {
    if (!owner.Alive())
        return {};
    Fiber& fiber = *PerRun<Fibers>().emplace_back(std::make_unique<Fiber>(owner, std::move(task)));
    fiber.Begin();
    return TaskHandle(fiber);
}

TaskHandle Tasks::After(Lifetime owner, float seconds, std::function<void()> call) {
    return Start(owner, CallAfter(seconds, std::move(call)));
}

TaskHandle Tasks::Every(Lifetime owner, float firstDelay, float interval, std::function<void()> call) {
    return Start(owner, CallEvery(firstDelay, interval, std::move(call)));
}

void Tasks::Resume(Phase phase) {
    auto& fibers = PerRun<Fibers>();
    // Tasks started during the loop land behind `count` and are first looked at in a later pass.
    // They may also make the vector grow, which an index survives and an iterator would not.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i)
        fibers[i]->ResumeIfDue(phase);
    std::erase_if(fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

std::size_t Tasks::LiveCount() {
    return std::ranges::count_if(PerRun<Fibers>(), [](const auto& fiber) { return fiber->IsRunning(); });
}

Wait::Wait(float seconds, bool realTime)
    : realTime_(realTime), deadline_((realTime ? Clock::RealNow() : Clock::Now()) + seconds - kTimeSlack),
      frame_(Clock::Frame()) {}

Wait::Wait(float seconds, const LocalClock& clock)
    : realTime_(false), clock_(clock), deadline_(clock.Now() + seconds - kTimeSlack), frame_(Clock::Frame()) {}

double Wait::Now() const {
    if (clock_)
        return clock_->Now();
    return realTime_ ? Clock::RealNow() : Clock::Now();
}

bool Wait::IsOver() const {
    if (clock_ && clock_->IsHeld())
        return false;
    return Clock::Frame() > frame_ && Now() >= deadline_;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Owns the side tasks: when the awaiting task is dropped, this ends with its frame and they
    // stop too.
    const Span whileAwaited;
    std::vector<TaskHandle> started;
    started.reserve(tasks.size());
    for (auto& task : tasks)
        started.push_back(Tasks::Start(whileAwaited, std::move(task)));
    // A side task that throws is logged by its own fiber and counts as ended; the awaiting task is
    // not told.
    co_await Until([&] { return std::ranges::none_of(started, &TaskHandle::IsRunning); });
}
