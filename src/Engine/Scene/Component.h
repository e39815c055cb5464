#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Task.h"

class Collider;
class DrawList;

/// The hooks that the `World` calls on every component, each frame or on an occasion.
enum class Hook : std::uint8_t { FixedUpdate, Update, Animate, LateUpdate, Layout, Pause, Quit, Count };

/// Behaviour attached to an `Object`, which owns it. `object()` is not valid in the constructor.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }
    /// An owner that ends at the next `OnDisable`.
    Lifetime WhileEnabled() const { return enabledSpan_; }

    /// A routine also stops when the object is deactivated, and does not start on an inactive one.
    TaskHandle StartRoutine(Task<> routine);
    void StopRoutines() { routines_.End(); }
    /// A task goes on until the component is destroyed.
    TaskHandle StartTask(Task<> task) { return Tasks::Start(*this, std::move(task)); }

    /// Delayed calls count scaled time and go on until cancelled or destroyed.
    TaskHandle CallAfter(float seconds, std::function<void()> call);
    TaskHandle CallEvery(float firstDelay, float interval, std::function<void()> call);
    void CancelCalls() { calls_.End(); }

protected:
    /// Subscribes until the next `OnDisable`; call it from `OnEnable`.
    template <class... Args>
    void Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> listener) {
        event.Subscribe(WhileEnabled(), std::move(listener));
    }
    template <class... Args, class Self, class... Params>
    void Listen(Event<Args...>& event, void (Self::*method)(Params...)) {
        Listen(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
    }

    virtual void OnCreate() {} ///< Once, when the object is first active, even if this is disabled.
    virtual void OnEnable() {}
    virtual void OnStart() {} ///< Once, before the first update.
    // A hook of `Hook` that a component's class leaves as it is here is called once: it notes that the component
    // lacks it, and the `World` calls it no more. An override that calls one of these drops itself so.
    virtual void OnFixedUpdate() { MarkLacking(Hook::FixedUpdate); }
    virtual void OnUpdate() { MarkLacking(Hook::Update); }
    virtual void OnAnimate() { MarkLacking(Hook::Animate); } ///< After the tweens.
    virtual void OnLateUpdate() { MarkLacking(Hook::LateUpdate); }
    virtual void OnLayout() { MarkLacking(Hook::Layout); }
    virtual void OnCollect(DrawList& /*list*/) {} ///< Adds what there is to draw or to press.
    virtual void OnDisable() {}
    virtual void OnDestroy() {} ///< Only after an `OnCreate`.
    virtual void OnPause(bool /*paused*/) { MarkLacking(Hook::Pause); }
    virtual void OnQuit() { MarkLacking(Hook::Quit); }
    /// Both the trigger's object and the other collider's object hear these.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Application;
    friend class DrawList;
    friend class PhysicsWorld;
    friend class World;

    void MarkLacking(Hook hook) { lacks_ |= std::uint8_t(1u << unsigned(hook)); }
    bool Lacks(Hook hook) const { return (lacks_ >> unsigned(hook) & 1u) != 0; }

    Object* object_ = nullptr;
    std::uint8_t lacks_ = 0; ///< A bit for each hook found to be left as it is.
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    Span enabledSpan_;
    Span routines_;
    Span calls_;
};
