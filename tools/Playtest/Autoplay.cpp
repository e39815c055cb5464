#include "Playtest/Autoplay.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/SlotManager.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"

namespace {

constexpr double kTapInterval = 0.5;
constexpr double kLongestLevel = 1800;
// Anything faster may have moved from under the finger by the time that it comes down.
constexpr float kSteadySpeed = 1.5f;

struct Kind {
    int inBar = 0;
    std::vector<LevelView::Target> reachable;
};

bool FollowTutorial(Playtest& game) {
    const bool teachingBooster = std::ranges::count(Observe::Popups(), "TutorialPopup") > 0;
    for (const auto& [button, point] : Observe::Buttons())
        if (button->name.starts_with(teachingBooster ? "ClickedPowerUpButton" : "ClickObject")) {
            game.Tap(point);
            return true;
        }
    return false;
}

std::optional<bool> Outcome() {
    for (const std::string& popup : Observe::Popups())
        if (popup != "TutorialPopup")
            return popup == "WellDonePopup";
    return std::nullopt;
}

} // namespace

std::optional<Vec2> ChooseTap() {
    if (!LevelView::TakesInput() || GameManager::Instance()->IsWon())
        return std::nullopt;
    std::map<std::string, Kind> kinds;
    int room = SlotManager::kCapacity;
    for (const auto& item : SlotManager::Instance()->placedObjects)
        if (!item->myData.IsMarkedForExplosion) {
            ++kinds[item->myData.CategoryID].inBar;
            --room;
        }
    for (const auto& target : LevelView::Field()) {
        if (target.item->myData.IsEventObject)
            return target.point;
        if (glm::length(target.item->rigidBody->Velocity()) < kSteadySpeed)
            kinds[target.item->myData.CategoryID].reachable.push_back(target);
    }

    // Finish a run if that can be done: a begun one first, then a goal. Otherwise dig with the likeliest kind.
    const auto& goals = GameManager::Instance()->questDictionary;
    const auto merit = [&](const auto& entry) {
        const Kind& kind = entry.second;
        const int missing = 3 - kind.inBar;
        const int seen = int(kind.reachable.size());
        const bool finishes = seen >= missing && room >= missing;
        return std::tuple(seen > 0, finishes, finishes ? kind.inBar : kind.inBar + seen, goals.contains(entry.first),
                          seen);
    };
    const auto best = std::ranges::max_element(kinds, {}, merit);
    if (best == kinds.end() || best->second.reachable.empty() || (!std::get<1>(merit(*best)) && room < 3))
        return std::nullopt;
    const auto height = [](const LevelView::Target& target) { return target.item->myParent->Position().y; };
    return std::ranges::max(best->second.reachable, {}, height).point;
}

std::optional<Vec2> ChooseWayOnward() {
    const auto buttons = Observe::Buttons();
    for (const char* name : {"OnPlayButtonPressed", "StoreCancel", "Close", "OnCloseButton", "SaveAndClose"})
        for (const auto& [button, point] : buttons)
            if (button->name.starts_with(name))
                return point;
    return buttons.empty() ? std::nullopt : std::optional(Random::Pick(buttons).point);
}

bool Autoplay(Playtest& game) {
    game.WaitUntil("a level", LevelView::IsInLevel);
    // The pile is still falling.
    game.Wait(1);
    for (const double deadline = Clock::RealNow() + kLongestLevel; Clock::RealNow() < deadline;) {
        if (!LevelView::IsInLevel())
            throw std::runtime_error("The level was left");
        if (const auto won = Outcome())
            return *won;
        if (!FollowTutorial(game))
            if (const auto point = ChooseTap())
                game.Tap(*point);
        game.Wait(kTapInterval - 2 * Playtest::kFrameTime);
    }
    throw std::runtime_error("The level never ended");
}
