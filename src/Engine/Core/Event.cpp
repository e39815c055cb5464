#include "Engine/Core/Event.h"

#include <algorithm>
#include <set>

namespace {

std::set<const Subscription*>& All() {
    // Never destroyed, because static events end in any order.
    static auto& all = *new std::set<const Subscription*>;
    return all;
}

} // namespace

Subscription::Subscription(Lifetime life) : owner(life) { All().insert(this); }

Subscription::~Subscription() { All().erase(this); }

std::size_t Subscription::LiveCount() {
    return std::ranges::count_if(All(), [](const Subscription* each) { return each->owner.Alive(); });
}
