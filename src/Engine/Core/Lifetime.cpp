/*
 * Gives each `Tracked` an index into the generation table and reuses the indexes of destroyed
 * ones.
 */
#include "Engine/Core/Lifetime.h"

namespace {

std::vector<std::uint32_t>& FreeIndexes() {
    static auto* indexes = new std::vector<std::uint32_t>;
    return *indexes;
}

} // namespace

Tracked::Tracked() {
    auto& generations = Lifetime::Generations();
    auto& free = FreeIndexes();
    if (free.empty()) {
        // The table starts with one entry, which `Forever` uses, so the first index made here is
        // 1.
        free.push_back(std::uint32_t(generations.size()));
        generations.push_back(1);
    }
    lifetime_ = {free.back(), generations[free.back()]};
    free.pop_back();
}

Tracked::~Tracked() {
    // Must come before the index is freed: the raised generation keeps old views from matching the
    // index's next holder.
    Renew();
    FreeIndexes().push_back(lifetime_.index_);
}

void Tracked::Renew() { lifetime_.generation_ = ++Lifetime::Generations()[lifetime_.index_]; }
