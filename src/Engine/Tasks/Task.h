// Code that spans frames, as coroutines. A task runs only while its owner lives; when the owner ends the
// task is dropped at the point where it waits. Take parameters by value, and write tasks as named
// functions: a coroutine lambda outlives its captures.
#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/LocalClock.h"
#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// The point of the frame at which a wait is looked at.
enum class Phase { Update, Late, EndOfFrame };

/// The base of everything that a task can wait for.
class Waiter {
public:
    explicit Waiter(Phase phase = Phase::Update) : phase_(phase) {}
    virtual ~Waiter() = default;

    virtual bool IsOver() const = 0;
    /// True drops the waiting task instead of resuming it.
    virtual bool IsAbandoned() const { return false; }
    Phase When() const { return phase_; }

    bool await_ready() const { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> task) { Park(task, task.promise()); }
    void await_resume() const {}

private:
    void Park(std::coroutine_handle<> task, const struct PromiseBase& promise) const;

    Phase phase_;
};

struct PromiseBase {
    PromiseBase() = default;
    /// A method's task remembers its object, so that it cannot resume on a dead one whoever awaits it.
    explicit PromiseBase(const Tracked& object) : self(object) {}

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> task) noexcept {
            return task.promise().continuation;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Lifetime self = Lifetime::Forever();
    const PromiseBase* caller = nullptr;
    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T> struct PromiseResult : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(value).value(); }
    std::optional<T> value;
};

template <> struct PromiseResult<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
    void Take() {}
};

/// Does nothing until it is started or awaited. An exception passes to the task that awaits it.
template <class T = void> class [[nodiscard]] Task {
public:
    struct promise_type : PromiseResult<T> {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::derived_from<Self, Tracked>
        explicit promise_type(Self& self, const Args&...) : PromiseResult<T>(self) {}

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise> Handle await_suspend(std::coroutine_handle<Promise> caller) {
        handle_.promise().continuation = caller;
        handle_.promise().caller = &caller.promise();
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().error)
            std::rethrow_exception(handle_.promise().error);
        return handle_.promise().Take();
    }

private:
    friend class Fiber;

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started task or delayed call. Harmless to use after it has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<class Fiber> fiber) : fiber_(fiber) {}

    bool IsRunning() const;
    /// A task may stop itself: it then ends at its next wait.
    void Stop() const;

private:
    Ref<Fiber> fiber_;
};

/// Abandons the waits that were given it, now and from then on.
class CancellationSource : public Tracked {
public:
    void Cancel() { cancelled_ = true; }
    bool IsCancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

namespace Tasks {

/// Runs `task` up to its first wait. An exception is logged and ends it.
TaskHandle Start(Lifetime owner, Task<> task);
/// Calls `call` after `seconds` of scaled time, on a later frame at the earliest.
TaskHandle After(Lifetime owner, float seconds, std::function<void()> call);
TaskHandle Every(Lifetime owner, float firstDelay, float interval, std::function<void()> call);

/// Resumes the tasks whose wait is over, in starting order. The `Application` calls it.
void Resume(Phase phase);
std::size_t LiveCount();

} // namespace Tasks

/// Waits scaled seconds, and at least until the next frame.
class Wait : public Waiter {
public:
    explicit Wait(float seconds) : Wait(seconds, false) {}
    /// Cancelling `source` ends the waiting task.
    Wait(float seconds, CancellationSource& source) : Wait(seconds) { source_ = source; }
    /// Counts the time of `clock`, and is not over while it is held. A clock that has ended counts scaled time.
    Wait(float seconds, const LocalClock& clock);
    Wait(float seconds, const LocalClock& clock, CancellationSource& source) : Wait(seconds, clock) {
        source_ = source;
    }

    bool IsOver() const override;
    bool IsAbandoned() const override { return source_ && (!*source_ || (*source_)->IsCancelled()); }

protected:
    Wait(float seconds, bool realTime);

private:
    double Now() const;

    bool realTime_;
    Ref<const LocalClock> clock_;
    double deadline_;
    std::int64_t frame_;
    std::optional<Ref<CancellationSource>> source_;
};

struct WaitRealTime : Wait {
    explicit WaitRealTime(float seconds) : Wait(seconds, true) {}
};

struct NextFrame : Wait {
    NextFrame() : Wait(0) {}
};

/// Waits for the next time that the frame reaches `phase`.
struct Reach : Waiter {
    explicit Reach(Phase phase) : Waiter(phase) {}
    bool IsOver() const override { return true; }
};

struct EndOfFrame : Reach {
    EndOfFrame() : Reach(Phase::EndOfFrame) {}
};

/// Asks `condition` now and then once a frame.
template <class Condition> struct Until : Waiter {
    explicit Until(Condition test) : condition(std::move(test)) {}
    bool await_ready() const { return condition(); }
    bool IsOver() const override { return condition(); }
    Condition condition;
};

/// Runs the tasks side by side and ends when all have.
Task<> WhenAll(std::vector<Task<>> tasks);
