#include "Engine/Render/Damage.h"

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAreArray;

/// Far enough apart never to be merged.
Painted At(int column, std::uint64_t look, bool inField = false) {
    const Vec2 corner(float(column) * 300, 0);
    return {.look = look, .style = 0, .area = {corner, corner + Vec2(20)}, .inField = inField};
}

std::vector<Rect> AreasOf(const std::vector<Painted>& painted) {
    std::vector<Rect> areas;
    for (const Painted& each : painted)
        areas.push_back(each.area);
    return areas;
}

} // namespace

TEST(DamageTest, MarksWhereWhatChangedWasAndIs) {
    const std::vector last{At(0, 1), At(1, 2), At(2, 3)};
    struct Case {
        const char* what;
        std::vector<Painted> now;
        std::vector<Painted> damaged; ///< Whose areas are drawn again.
    };
    const std::vector<Case> cases{
        {"nothing changed", last, {}},
        {"one moved", {At(0, 1), At(4, 9), At(2, 3)}, {At(1, 2), At(4, 9)}},
        {"one changed in place", {At(0, 1), At(1, 7), At(2, 3)}, {At(1, 2)}},
        {"one came", {At(0, 1), At(1, 2), At(2, 3), At(3, 4)}, {At(3, 4)}},
        {"the last went", {At(0, 1), At(1, 2)}, {At(2, 3)}},
        // Matched in paint order: what paints in another order may cover the others otherwise.
        {"two swapped", {At(1, 2), At(0, 1), At(2, 3)}, {At(0, 1), At(1, 2)}},
        {"the first went", {At(1, 2), At(2, 3)}, {At(0, 1), At(1, 2), At(2, 3)}},
    };
    for (const auto& [what, now, damaged] : cases) {
        const Damage damage = Compare(last, now);
        EXPECT_FALSE(damage.IsAll()) << what;
        EXPECT_THAT(damage.Areas(), UnorderedElementsAreArray(AreasOf(damaged))) << what;
    }
}

TEST(DamageTest, WhatChangesInTheFieldDrawsAllOfIt) {
    const std::vector last{At(0, 1, true), At(1, 2)};
    for (const std::vector<Painted>& now :
         {std::vector{At(0, 5, true), At(1, 2)}, std::vector{At(1, 2)}, std::vector{At(0, 1), At(1, 2)}})
        EXPECT_TRUE(Compare(last, now).IsAll());
    EXPECT_TRUE(Compare(last, last).IsEmpty());
    // Off the screen, what is part of the field changes nothing there.
    Painted away = At(0, 1, true);
    away.area = {};
    Painted moved = away;
    moved.look = 2;
    EXPECT_TRUE(Compare(std::vector{away, At(1, 2)}, std::vector{moved, At(1, 2)}).IsEmpty());
    // Nothing painted is nothing changed, as in a frame that shows nothing yet.
    EXPECT_TRUE(Compare({}, {}).IsEmpty());
}

TEST(DamageTest, AreasStayFewAndCoverAllThatWasAdded) {
    Damage damage;
    std::vector<Rect> added;
    for (int i = 0; i < 20; ++i) {
        const Vec2 corner(float(i % 5) * 400, float(i / 5) * 400);
        added.push_back({corner, corner + Vec2(30)});
        damage.Add(added.back());
        damage.Add({}); // An empty one adds nothing.
    }
    EXPECT_LE(damage.Areas().size(), 8u);
    for (const Rect& each : added)
        EXPECT_TRUE(std::ranges::any_of(damage.Areas(), [&](const Rect& area) { return area.Intersect(each) == each; }))
            << each.min.x << "," << each.min.y;

    // Near ones are one, cheaper than two.
    Damage near;
    near.Add({Vec2(0), Vec2(40)});
    near.Add({Vec2(45, 0), Vec2(85, 40)});
    EXPECT_THAT(near.Areas(), testing::ElementsAre(Rect{Vec2(0), Vec2(85, 40)}));
}
