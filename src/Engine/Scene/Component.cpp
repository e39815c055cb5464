/*
 * Keeps a component's hooks, routines and delayed calls in step with its state, through the world
 * and the spans it owns.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/World.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    World::Get().Reconcile(*this);
}

TaskHandle Component::StartRoutine(Task<> routine) {
    // On an inactive object the routine is dropped and a default handle comes back.
    return object().IsActive() ? Tasks::Start(routines_, std::move(routine)) : TaskHandle();
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Tasks::After(calls_, seconds, std::move(call));
}

TaskHandle Component::CallEvery(float firstDelay, float interval, std::function<void()> call) {
    return Tasks::Every(calls_, firstDelay, interval, std::move(call));
}
