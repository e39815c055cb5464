#include "Soak/SavedProfile.h"

#include <gtest/gtest.h>

namespace {

std::string Event(int recent, int count) {
    return fmt::format(
        R"({{"Level": 12, "Event": {{"eventRecentCollectedItem": {}, "eventCurrentCollectedItemCount": {}}}}})", recent,
        count);
}

bool Passes(const std::string& found, const std::vector<std::string>& saves) {
    try {
        CheckProfile(found, saves);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The menu saves the items of the last level before it counts them: within the frame of a kill the profile goes
// from one item to two (the second was collected since the last save) and then to none, counted.
TEST(SavedProfile, TakesAnyProfileSavedWithinTheFrameOfTheKill) {
    const std::string before = Event(1, 0), during = Event(2, 0), after = Event(0, 2);
    const struct {
        std::string found;
        std::vector<std::string> saves;
        bool passes;
    } cases[] = {
        {before, {before, during, after}, true},
        {during, {before, during, after}, true},
        {after, {before, during, after}, true},
        {during, {before, after}, false},
        // Never saved: an item granted twice.
        {Event(3, 0), {before, during, after}, false},
        // Between two saves, as a count that rose by several in one frame.
        {Event(1, 1), {Event(1, 0), Event(1, 3)}, true},
        {R"({"Level": 12})", {before, during, after}, false},
    };
    for (const auto& [found, saves, passes] : cases)
        EXPECT_EQ(Passes(found, saves), passes) << found << " among " << saves.size() << " saves";
}

} // namespace
