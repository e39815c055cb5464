/*
 * Checks the shipped item models and levels against limits and against each other. The model
 * folders are the reference: their names, gathered as a set, say what exists, and the levels have
 * to use just those that belong in a pile. Within a level, pieces are added up by their counts and
 * kinds are collected across goals and board, so that the limits apply to the whole pile.
 */
#include "Engine/Render/Model.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Game/Gameplay/RunLength.h"
#include "Support/Fixtures.h"

namespace {

using ItemModels = EngineTest;
using ShippedLevels = EngineTest;

/// As "<Category>/<Id>".
std::set<std::string> AllItems() {
    std::set<std::string> items;
    for (const std::string& category : Assets::List("Models/Items", ""))
        for (const std::string& id : Assets::List("Models/Items/" + category, ".json"))
            items.insert(fmt::format("{}/{}", category, id));
    return items;
}

std::set<std::string> PileItems() {
    auto items = AllItems();
    // The slash in each prefix keeps a category whose name merely begins with Event or Special.
    std::erase_if(items, [](const auto& item) { return item.starts_with("Event/") || item.starts_with("Special/"); });
    return items;
}

Json Levels() { return ParseJson(Assets::Read("LevelDataJson.json").value()); }

int Total(const Json& entries) {
    int total = 0;
    for (const Json& entry : entries)
        total += entry.at("count").get<int>();
    return total;
}

} // namespace

TEST_F(ItemModels, AreLightChunkyCentredAndUniquelyNamed) {
    EXPECT_GE(PileItems().size(), 60u);
    std::set<std::string> ids;
    for (const std::string& item : AllItems()) {
        SCOPED_TRACE(item);
        // The cut keeps the slash: "A/Cup" and "B/Cup" both leave "/Cup", so the second insert
        // fails.
        EXPECT_TRUE(ids.insert(item.substr(item.find('/'))).second) << "the bar matches by id alone";
        const auto mesh = LoadModel("Items/" + item)->Whole();
        EXPECT_LE(mesh->indices.size() / 3, 900u);
        const Bounds bounds = mesh->LocalBounds();
        // Extents reach from the centre to a side, so they are half the size.
        const Vec3 size = bounds.extents * 2.f;
        EXPECT_THAT(std::max({size.x, size.y, size.z}), testing::AllOf(testing::Ge(0.9f), testing::Le(1.15f)));
        EXPECT_GE(std::min({size.x, size.y, size.z}), 0.28f);
        EXPECT_LT(glm::length(bounds.center), 0.05f);
    }
}

TEST_F(ShippedLevels, CanBeClearedInRunsAndUseExactlyTheExistingModels) {
    const Json levels = Levels();
    ASSERT_EQ(levels.size(), 1000u);
    std::set<std::string> used;
    for (const Json& level : levels) {
        SCOPED_TRACE(level.at("level").get<int>());
        // Shared by both lists, so an id can neither repeat within one nor be a goal and a board
        // piece at once.
        std::set<std::string> kinds;
        for (const char* list : {"goals", "board"})
            for (const Json& entry : level.at(list)) {
                const auto id = entry.at("id").get<std::string>();
                const int count = entry.at("count");
                EXPECT_TRUE(kinds.insert(id).second) << id;
                EXPECT_TRUE(count > 0 && count % kRunLength == 0) << id;
                used.insert(fmt::format("{}/{}", entry.at("categoryName").get<std::string>(), id));
            }
        const int objects = Total(level.at("goals")) + Total(level.at("board"));
        EXPECT_THAT(level.at("goals").size(), testing::AnyOf(1u, 2u, 3u, 4u));
        EXPECT_LE(kinds.size(), 14u);
        EXPECT_LE(objects, 180);
        // At least a tap every two seconds for each goal object; the first ten levels leave time for the whole pile.
        const int number = level.at("level");
        // With 60 objects, level 10 needs 25 + 90 = 115 seconds; a later level with 24 goal
        // objects needs 48.
        EXPECT_GE(level.at("duration").get<int>(), number <= 10 ? 25 + objects * 3 / 2 : 2 * Total(level.at("goals")));
        EXPECT_FALSE(kinds.contains("Plane") && kinds.contains("Rocket")) << "they look alike";
    }
    // Equality fails both for a level that names something other than a pile model and for a pile
    // model that no level uses.
    EXPECT_EQ(used, PileItems());
}

TEST_F(ShippedLevels, StartWithTheTutorialsPileAndIntroduceCreaturesOneAtATime) {
    const Json levels = Levels();
    EXPECT_EQ(levels[0].at("board").size(), 1u);
    EXPECT_EQ(Total(levels[0].at("board")), 3);
    EXPECT_EQ(levels[0].at("goals").size(), 2u);
    EXPECT_EQ(Total(levels[0].at("goals")), 6);

    std::map<int, int> firstLevels;
    std::set<int> difficulties;
    for (const Json& level : levels) {
        const int goals = Total(level.at("goals"));
        // Each comparison adds one: 7 goal objects give 0, 8 give 1, 15 give 2 and 22 give 3.
        difficulties.insert((goals > 7) + (goals > 14) + (goals > 21));
        // The emplace succeeds only for an id not met before, so the order of the levels in the
        // file decides which is first. That level must list no other creature.
        for (const Json& creature : level.at("floorBoosters"))
            if (firstLevels.emplace(creature.at("id").get<int>(), level.at("level").get<int>()).second)
                EXPECT_EQ(level.at("floorBoosters").size(), 1u);
    }
    EXPECT_EQ(firstLevels, (std::map<int, int>{{10, 33}, {15, 38}, {12, 43}, {13, 49}, {14, 55}, {11, 63}}));
    EXPECT_EQ(difficulties.size(), 4u);
}
