#pragma once

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

/// Owns every object and runs the hooks. Game code reaches it through `Object`, `Scenes` and the finders.
class World {
public:
    static World& Get() { return PerRun<World>(); }

    Object& Create(std::string name, Object* parent);
    Object& Build(const Template& recipe, Ref<Object> parent);
    /// Runs `build`, holding back the hooks of the roots that it creates until all of them are there.
    void BuildRoots(const std::function<void()>& build);

    /// Calls `hook` on every live, started component, in creation order.
    template <class... Args> void Broadcast(void (Component::*hook)(Args...), Args... args) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i)
            if (Component* component = components_[i].Get(); component && component->live_ && component->started_)
                Call(*component, hook, args...);
    }
    void RunLayout();
    void RunPendingStarts();
    void FreeDestroyed();
    /// Marks every root for destruction, or only those that are not kept across scenes.
    void DestroyRoots(bool keptToo);

    std::span<Object* const> Roots() const { return roots_; }
    std::span<const Ref<Component>> Components() const { return components_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    template <class... Params, class... Args>
    static void Call(Component& component, void (Component::*hook)(Params...), Args&&... args) {
        try {
            (component.*hook)(args...);
        } catch (const std::exception& error) {
            Log::Error("Exception in {}: {}", TypeName(typeid(component)), error.what());
        }
    }

private:
    friend class Component;
    friend class Object;

    void Adopt(Object& object, Component& component);
    /// Brings the hooks in line with the activity flags.
    void Reconcile(Object& object);
    void Reconcile(Component& component);
    static void Propagate(Object& object, std::vector<Ref<Component>>& affected);
    void Reconcile(const std::vector<Ref<Component>>& affected);
    static void Collect(Object& object, std::vector<Object*>& tree);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Ref<Component>> components_;
    std::vector<Ref<Component>> awaitingStart_;
    std::vector<Ref<Object>> doomed_;
    bool holdNewRoots_ = false;
};

/// Every component of type `T` on an active object, in creation order.
template <class T> std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const auto& component : World::Get().Components())
        if (auto* found = dynamic_cast<T*>(component.Get()); found && component->object().IsActive())
            all.emplace_back(found);
    return all;
}

/// The first of `FindAll`, or empty. It walks every component: keep the result rather than ask each frame.
template <class T> Ref<T> FindFirst() {
    for (const auto& component : World::Get().Components())
        if (auto* found = dynamic_cast<T*>(component.Get()); found && component->object().IsActive())
            return found;
    return {};
}

/// The first active object of that name, or empty.
Ref<Object> FindObject(std::string_view name);
/// A new, empty root object.
Object& NewObject(std::string name);
