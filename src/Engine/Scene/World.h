#pragma once

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

#include <array>

/// Owns every object and runs the hooks. Game code reaches it through `Object`, `Scenes` and the finders.
class World {
public:
    static World& Get() { return PerRun<World>(); }

    Object& Create(std::string name, Object* parent);
    Object& Build(const Template& recipe, Ref<Object> parent);
    /// Runs `build`, holding back the hooks of the roots that it creates until all of them are there.
    void BuildRoots(const std::function<void()>& build);

    /// Calls `H` on every live, started component that has it, in creation order.
    template <Hook H, class... Args> void Broadcast(Args... args) { Run<H>(true, args...); }
    /// Calls `OnLayout` on every live component that has it, started or not, as it also runs before the start hooks,
    /// which expect things to be in place.
    void RunLayout() { Run<Hook::Layout>(false); }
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

    template <Hook H> static constexpr auto MethodOf() {
        if constexpr (H == Hook::FixedUpdate)
            return &Component::OnFixedUpdate;
        else if constexpr (H == Hook::Update)
            return &Component::OnUpdate;
        else if constexpr (H == Hook::Animate)
            return &Component::OnAnimate;
        else if constexpr (H == Hook::LateUpdate)
            return &Component::OnLateUpdate;
        else if constexpr (H == Hook::Layout)
            return &Component::OnLayout;
        else if constexpr (H == Hook::Pause)
            return &Component::OnPause;
        else
            return &Component::OnQuit;
    }

    /// The components that may have a hook, in creation order: all but those found to lack it, and those gone
    /// since it was last called.
    struct Hooked {
        std::vector<Ref<Component>> components;
        int running = 0;    ///< Calls under way, one within another, which a change of the list would upset.
        bool stale = false; ///< Whether it holds components that lack the hook or are gone.
    };

    template <Hook H, class... Args> void Run(bool startedOnly, Args... args) {
        Hooked& hooked = hooked_[std::size_t(H)];
        ++hooked.running;
        // Those that the hooks add wait for the next call.
        for (std::size_t i = 0, count = hooked.components.size(); i < count; ++i) {
            Component* component = hooked.components[i].Get();
            if (component && component->live_ && (component->started_ || !startedOnly))
                Call(*component, MethodOf<H>(), args...);
            hooked.stale = hooked.stale || !component || component->Lacks(H);
        }
        if (--hooked.running == 0 && hooked.stale)
            Prune(hooked, H);
    }
    static void Prune(Hooked& hooked, Hook hook);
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
    std::array<Hooked, std::size_t(Hook::Count)> hooked_;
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
