/*
 * Owns the objects and turns changes of activity into component hooks. Propagate first updates the
 * active flags down a tree and gathers the affected components; Reconcile then compares each
 * component's flags with what they should be and calls creation, enable or disable hooks. Start
 * hooks wait in a queue for RunPendingStarts, and destroyed objects wait in another for
 * FreeDestroyed. Hooks may change the tree, so flags are set before a hook is called, and queues
 * are swapped out before they are walked.
 */
#include "Engine/Scene/World.h"

#include <algorithm>

Object& World::Create(std::string name, Object* parent) {
    Object& object = *objects_.emplace_back(new Object(std::move(name)));
    object.parent_ = parent;
    // A root made while a scene is being built is held inactive until BuildRoots releases it. A
    // child copies its parent's state, so it is held along with its root.
    object.building_ = !parent && holdNewRoots_;
    object.active_ = parent ? parent->active_ : !holdNewRoots_;
    object.Siblings().push_back(&object);
    return object;
}

Object& World::Build(const Template& recipe, Ref<Object> parent) {
    Object& root = Create("Object", parent.Get());
    // Inside a scene builder a new root is already held. Restoring the old value keeps it so, and
    // the Reconcile below then does nothing until BuildRoots lets go.
    const bool held = std::exchange(root.building_, true);
    root.active_ = false;
    try {
        recipe(root);
    } catch (...) {
        // The building flag stays set, so the half-built tree remains inactive until it is freed.
        root.Destroy();
        throw;
    }
    root.building_ = held;
    Reconcile(root);
    return root;
}

void World::BuildRoots(const std::function<void()>& build) {
    holdNewRoots_ = true;
    Log::Guard("a scene's builder", build);
    holdNewRoots_ = false;

    std::vector<Ref<Component>> affected;
    // This loop only sets flags and gathers components. Creation and enable hooks wait until all
    // roots are done, as they could add to the list being walked.
    for (Object* root : roots_)
        if (std::exchange(root->building_, false))
            Propagate(*root, affected);
    Reconcile(affected);
}

void World::Adopt(Object& object, Component& component) {
    component.object_ = &object;
    components_.emplace_back(component);
    // A new component joins every hook's list; the first call of a default hook shows that it is
    // lacking, and pruning then drops it.
    for (Hooked& hooked : hooked_)
        hooked.components.emplace_back(component);
    Reconcile(component);
}

void World::Prune(Hooked& hooked, Hook hook) {
    std::erase_if(hooked.components, [hook](const auto& component) { return !component || component->Lacks(hook); });
    hooked.stale = false;
}

void World::Reconcile(Object& object) {
    std::vector<Ref<Component>> affected;
    Propagate(object, affected);
    Reconcile(affected);
}

void World::Propagate(Object& object, std::vector<Ref<Component>>& affected) {
    // The parent's flag must be settled before its children's, hence the walk from the top down.
    // An object whose own flag is on stays inactive under an inactive parent.
    const bool active = object.activeSelf_ && !object.building_ && (!object.parent_ || object.parent_->active_);
    // If this flag does not change, nothing below it can change through it, so the whole branch is
    // skipped.
    if (std::exchange(object.active_, active) == active)
        return;
    for (const auto& component : object.components_) {
        if (!active)
            component->StopRoutines();
        affected.emplace_back(*component);
    }
    for (Object* child : object.children_)
        Propagate(*child, affected);
}

void World::Reconcile(const std::vector<Ref<Component>>& affected) {
    // Every creation hook comes before any enable hook, so that enable hooks find their neighbours ready.
    for (const auto& component : affected)
        if (component->object().active_ && !std::exchange(component->created_, true))
            Call(*component, &Component::OnCreate);
    for (const auto& component : affected)
        Reconcile(*component);
}

void World::Reconcile(Component& component) {
    const Object& object = component.object();
    // This serves a component added to an object that is already active. The flag is set before
    // the call, so a hook that leads back here does not run creation twice.
    if (object.active_ && !std::exchange(component.created_, true))
        Call(component, &Component::OnCreate);

    const bool wanted = object.active_ && component.enabled_;
    // An object awaiting destruction enables nothing more, but its live components can still be
    // disabled below.
    if (wanted && !component.live_ && !object.IsDestroyPending()) {
        // Set before the hook: if OnEnable disables its own component, the nested call sees it as
        // live and runs OnDisable.
        component.live_ = true;
        if (!component.started_)
            awaitingStart_.emplace_back(component);
        Call(component, &Component::OnEnable);
    } else if (!wanted && component.live_) {
        component.live_ = false;
        // Subscriptions made with Listen end before OnDisable runs.
        component.enabledSpan_.End();
        Call(component, &Component::OnDisable);
    }
}

void World::RunPendingStarts() {
    // Start hooks may enable further components, which land in the fresh queue and are handled by
    // another round. One disabled before its turn is dropped here and queued again when next
    // enabled; the started flag keeps a component queued twice from starting twice.
    while (!awaitingStart_.empty())
        for (const auto& component : std::exchange(awaitingStart_, {}))
            if (component && component->live_ && !component->object().IsDestroyPending() &&
                !std::exchange(component->started_, true))
                Call(*component, &Component::OnStart);
}

void World::Collect(Object& object, std::vector<Object*>& tree) {
    object.doomed_ = true;
    tree.push_back(&object);
    for (Object* child : object.children_)
        Collect(*child, tree);
}

void World::FreeDestroyed() {
    if (doomed_.empty())
        return;

    // Hooks may doom more objects; nothing is freed until all of them have had theirs.
    while (!doomed_.empty()) {
        // All trees of the batch are disabled before the first OnDestroy is called.
        const auto batch = std::exchange(doomed_, {});
        for (const auto& top : batch)
            top->SetActive(false);
        for (const auto& top : batch) {
            std::vector<Object*> tree;
            Collect(*top, tree);
            // The tree is a snapshot, and components are walked by index because a hook may add
            // some. Clearing the created flag limits OnDestroy to once per component, even when a
            // child and its parent were both queued, and skips those never created.
            for (const Object* object : tree)
                for (std::size_t i = 0; i < object->components_.size(); ++i)
                    if (std::exchange(object->components_[i]->created_, false))
                        Call(*object->components_[i], &Component::OnDestroy);
        }
    }

    // Once more, for children that the hooks added.
    std::vector<Object*> dying;
    // Only the topmost doomed objects start a walk, which marks whatever was added below them.
    for (const auto& object : objects_)
        if (object->doomed_ && (!object->parent_ || !object->parent_->doomed_))
            Collect(*object, dying);
    // Siblings() reads the parent, so unlinking comes before anything is freed. Objects under a
    // doomed parent need none, as that list goes too.
    for (Object* object : dying)
        if (!object->parent_ || !object->parent_->doomed_)
            std::erase(object->Siblings(), object);
    std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
    std::erase_if(components_, [](const auto& component) { return !component; });
    // A list that is being run is left alone, since Run walks it by index up to a fixed count; Run
    // prunes it itself when its outermost call ends.
    for (std::size_t hook = 0; hook < hooked_.size(); ++hook)
        if (hooked_[hook].running == 0)
            Prune(hooked_[hook], Hook(hook));
}

void World::DestroyRoots(bool keptToo) {
    // Destroy only marks and queues, so the list of roots does not change during this walk.
    for (Object* root : roots_)
        if (keptToo || !root->kept_)
            root->Destroy();
}

Ref<Object> FindObject(std::string_view name) {
    // The lambda receives itself as an argument in order to recurse. An inactive object is passed
    // over with its whole branch, and a parent is tested before its children.
    const auto search = [name](const auto& self, std::span<Object* const> objects) -> Ref<Object> {
        for (Object* object : objects) {
            if (!object->IsActive())
                continue;
            if (object->name == name)
                return object;
            if (auto found = self(self, object->Children()))
                return found;
        }
        return {};
    };
    return search(search, World::Get().Roots());
}

Object& NewObject(std::string name) { return World::Get().Create(std::move(name), nullptr); }
