/*
 * Flattens each JSON text into leaf paths with their values, then tests the leaves of the first
 * save one by one.
 */
#include "Soak/SavedProfile.h"

#include "Engine/Storage/Json.h"
#include "Soak/Scenario.h"

#include <algorithm>

void CheckProfile(const std::string& found, const std::vector<std::string>& saves) {
    Demand(!saves.empty(), "No save to compare with");
    std::vector<Json> saved;
    for (const std::string& text : saves)
        saved.push_back(ParseJson(text).flatten());
    const Json values = ParseJson(found).flatten();
    for (const auto& [key, from] : saved.front().items()) {
        // A missing key reads as null, so it passes only if some save lacks it or holds null too.
        const Json value = values.value(key, Json());
        const Json to = saved.back().value(key, Json());
        const bool onTheWay =
            std::ranges::any_of(saved, [&](const Json& each) { return each.value(key, Json()) == value; });
        // Saved as 100, then 150: 120 passes, but 90 fails unless a save between them held it.
        Demand(onTheWay || (value.is_number() && std::min(from, to) < value && value < std::max(from, to)),
               fmt::format("{} is {} but was saved as {}, then {}", key, value.dump(), from.dump(), to.dump()));
    }
}
