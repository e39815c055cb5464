/*
 * Walks the scene depth first into lists that are cleared and refilled on each call. Components
 * add entries and alter one shared state; once an object's components have run, its entries are
 * stamped with the final state, from which its children start.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Scene/World.h"

#include <algorithm>

namespace {

template <class Entries> void Stamp(Entries& entries, std::size_t first, const DrawState& state, bool keep) {
    if (!keep)
        entries.erase(entries.begin() + std::ptrdiff_t(first), entries.end());
    for (std::size_t i = first; i < entries.size(); ++i)
        entries[i].state = state;
}

template <class Entries> void Sort(Entries& entries) {
    const auto key = [](const auto& entry) { return std::pair(entry.state.order, entry.sequence); };
    // No two sequence numbers are equal, so entries of the same order stay in walk order although
    // this sort is not stable.
    if (!std::ranges::is_sorted(entries, {}, key))
        std::ranges::sort(entries, {}, key);
}

} // namespace

const DrawList& DrawList::Collect() {
    auto& list = PerRun<DrawList>();
    list.models.clear();
    list.graphics.clear();
    list.hitAreas.clear();
    list.sequence_ = 0;
    for (const Object* root : World::Get().Roots())
        list.Visit(*root, {});
    Sort(list.graphics);
    Sort(list.hitAreas);
    return list;
}

void DrawList::Visit(const Object& object, const DrawState& inherited) {
    if (!object.IsActive())
        return;
    const std::size_t firstModel = models.size();
    const std::size_t firstGraphic = graphics.size();
    const std::size_t firstHitArea = hitAreas.size();
    state_ = inherited;
    for (const auto& component : object.Components())
        if (component->IsLive())
            component->OnCollect(*this);

    // Copied because visiting a child overwrites `state_`, while the next sibling still needs this
    // object's.
    const DrawState state = state_;
    const bool visible = state.tint.a > 0;
    Stamp(models, firstModel, state, visible);
    Stamp(graphics, firstGraphic, state, visible);
    // Regardless of `visible`: a fully clear object can still be hit, but its children are not
    // visited.
    Stamp(hitAreas, firstHitArea, state, state.takesInput && state.canvas);
    if (visible)
        for (const Object* child : object.Children())
            Visit(*child, state);
}
