/*
 * Helpers for tests that play a level: they boot to the menu, put a custom level in place of the
 * player's current one, tap items by kind and read the state back from the game's managers. `Boot`
 * comes before `EnterLevel`, which needs the loaded profile and level list. The readers go through
 * the managers' instances, so they need a level that is running.
 */
#include "Support/LevelFixture.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Assets.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/LevelView.h"

namespace {

std::vector<ItemLevelData> Entries(const std::vector<std::pair<std::string, int>>& counts) {
    std::vector<ItemLevelData> entries;
    for (const auto& [kind, count] : counts) {
        ItemLevelData& entry = entries.emplace_back(kind, "Unknown", count);
        // A kind without a template in any category stays "Unknown". If several categories have
        // it, the last one listed wins.
        for (const std::string& category : Assets::List("Models/Items", ""))
            if (Templates::Find(fmt::format("Items/{}/{}", category, kind)))
                entry.categoryName = category;
    }
    return entries;
}

} // namespace

void LevelTest::Boot(const std::string& profile) {
    GivenProfile(profile);
    Start();
    Play("until scene MenuScene\nwait 1");
}

void LevelTest::EnterLevel(const std::optional<LevelDataItem>& level, double settleSeconds) {
    // Levels count from 1 and the list from 0, so at level 2 entry 1 is replaced. This must
    // precede the load of the scene.
    if (level)
        LevelDataManager::Instance()->levels.data.at(Player::ins().Level - 1) = std::make_shared<LevelDataItem>(*level);
    Scenes::Load("GameScene");
    game->Frame();
    game->Wait(settleSeconds);
}

LevelDataItem LevelTest::Level(const Counts& goals, const Counts& board, int duration) {
    return {.duration = duration, .goals = Entries(goals), .board = Entries(board)};
}

Ref<ObjectForMatch> LevelTest::TapKinds(const std::vector<std::string>& kinds, double pause) {
    Ref<ObjectForMatch> tapped;
    for (const std::string& kind : kinds) {
        // Read again for each kind, because the tap before may have changed what can be reached.
        const auto field = LevelView::Field();
        const auto target =
            std::ranges::find(field, kind, [](const auto& each) { return each.item->myData.CategoryID; });
        if (target == field.end())
            throw std::runtime_error("No tap can reach a " + kind);
        tapped = target->item;
        game->Tap(target->point);
        game->Wait(pause);
    }
    return tapped;
}

std::vector<std::string> LevelTest::Bar() {
    std::vector<std::string> kinds;
    for (const auto& item : SlotManager::Instance()->placedObjects)
        kinds.push_back(item->myData.CategoryID);
    return kinds;
}

int LevelTest::Goal(const std::string& kind) {
    const auto& goals = GameManager::Instance()->questDictionary;
    // A kind that is no goal gives 0, the same as a goal with nothing left.
    return goals.contains(kind) ? goals.at(kind) : 0;
}

bool LevelTest::ClockRuns() { return TimeManager::Instance()->_timeCounter->IsCounting(); }

float LevelTest::SecondsLeft() { return TimeManager::Instance()->GetRemainingTime(); }
