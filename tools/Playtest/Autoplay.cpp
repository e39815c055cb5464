#include "Playtest/Autoplay.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/Powerup/GroundBoosters/BlindMushroomBooster.h"
#include "Game/Gameplay/Powerup/GroundBoosters/SweetChickenBooster.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/SlotManager.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"

namespace {

// How often a bot that has nothing to tap looks again.
constexpr double kLookInterval = 0.25;
constexpr double kLongestLevel = 1800;
// Anything faster may have moved from under the finger by the time that it comes down.
constexpr float kSteadySpeed = 1.5f;

// How far round a tap's point its object must show where a tap that took another would fill the bar.
constexpr float kSureMargin = 0.05f;

// A goal object seen within this of a reachable object, across the field, and lower, is taken to lie under it.
constexpr float kCoverRadius = 0.8f;

struct Kind {
    int inBar = 0;
    std::vector<LevelView::Target> reachable;
    int covers = 0; ///< Goal objects seen under its reachable objects.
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

/// A creature that carries goal objects into the bar, if one waits for a tap, the goal cards still ask for more than
/// is on its way, and the bar has room for what it brings.
std::optional<Vec2> HelperToTap(int room, int wanted) {
    // It brings `Strength::kHelperObjects` at most, and the bar then still needs room to begin and finish a run: with
    // less, the objects already in it may wait for ones out of reach, and the bar can take no other tap.
    if (room < Strength::kHelperObjects + kRunLength || wanted <= 0)
        return std::nullopt;
    for (const auto& [creature, point] : LevelView::Creatures())
        if (dynamic_cast<BlindMushroomBooster*>(creature.Get()) || dynamic_cast<SweetChickenBooster*>(creature.Get()))
            return point;
    return std::nullopt;
}

std::optional<bool> Outcome() {
    for (const std::string& popup : Observe::Popups())
        if (popup != "TutorialPopup")
            return popup == "WellDonePopup";
    return std::nullopt;
}

bool IsGoal(const ObjectForMatch& item) {
    return GameManager::Instance()->questDictionary.contains(item.myData.CategoryID);
}

} // namespace

void Sight::Look(const std::vector<Ref<ObjectForMatch>>& shown) {
    // Gone from the field, flying to the bar or back: a player sees where it goes, and looks for it again.
    std::erase_if(goals_, [](const auto& entry) {
        const auto& item = entry.first;
        return !item || item->object().IsDestroyPending() || item->IsInBar() ||
               (item->object().layer != Layer::Field && !item->myData.OnMarkedFromBooster);
    });
    for (const auto& item : shown) {
        if (!item || !IsGoal(*item))
            continue;
        const Vec3 place = item->myParent->Position();
        if (const auto known = std::ranges::find(goals_, item, &std::pair<Ref<ObjectForMatch>, Vec3>::first);
            known != goals_.end())
            known->second = place;
        else
            goals_.emplace_back(item, place);
    }
}

void Sight::Look(Playtest& game) {
    if (LevelView::IsInLevel())
        Look(LevelView::Shown(game.IdentifyModels()));
}

std::vector<std::pair<Ref<ObjectForMatch>, Vec3>> Sight::Goals() const { return goals_; }

bool Sight::HasSeen(const ObjectForMatch& item) const {
    return std::ranges::any_of(goals_, [&](const auto& entry) { return entry.first.Get() == &item; });
}

std::optional<Vec2> ChooseTap(const Sight& sight) {
    if (!LevelView::TakesInput() || GameManager::Instance()->IsWon())
        return std::nullopt;
    std::map<std::string, Kind> kinds;
    int room = SlotManager::kCapacity;
    for (const auto& item : SlotManager::Instance()->placedObjects)
        if (!item->myData.IsMarkedForExplosion) {
            ++kinds[item->myData.CategoryID].inBar;
            --room;
        }
    // What a creature has been seen to claim for the bar is on its way there.
    int coming = 0;
    for (const auto& [item, place] : sight.Goals())
        if (item->myData.OnMarkedFromBooster && !item->IsInBar()) {
            ++kinds[item->myData.CategoryID].inBar;
            --room;
            ++coming;
        }
    // The pile is at rest, nothing merges in the bar, and nothing is on its way there.
    const bool atRest = Physics::Asleep();
    const bool still = atRest && coming == 0 &&
                       std::ranges::none_of(SlotManager::Instance()->placedObjects,
                                            [](const auto& item) { return item->myData.IsMarkedForExplosion; });
    // In the last place, a tap that takes what lies beside its object fills the bar: while the pile still settles, a
    // player there taps an object only where it shows well round the finger, not at its edge, which can slip away.
    const bool lastPlace = (room <= 1 && !atRest);
    const auto field = LevelView::Field();
    for (auto target : field) {
        if (lastPlace) {
            const auto sure = LevelView::PointThatReaches(target.item->object(), kSureMargin);
            if (!sure)
                continue;
            target.point = *sure;
        }
        if (target.item->myData.IsEventObject)
            return target.point;
        if (glm::length(target.item->rigidBody->Velocity()) < kSteadySpeed)
            kinds[target.item->myData.CategoryID].reachable.push_back(target);
    }
    // Two goal objects for one tap, while the cards ask for more than is coming.
    const auto& goals = GameManager::Instance()->questDictionary;
    int wanted = -coming;
    for (const auto& [id, count] : goals)
        wanted += count;
    if (const auto helper = HelperToTap(room, wanted))
        return helper;

    // A player sees goal objects through the gaps of the pile, remembers where, and digs there.
    std::vector<Vec3> buried;
    for (const auto& [item, place] : sight.Goals())
        if (item->IsFree() && std::ranges::none_of(field, [&](const auto& target) { return target.item == item; }))
            buried.push_back(place);
    const auto covered = [&](const LevelView::Target& target) {
        const Vec3 top = target.item->myParent->Position();
        return int(std::ranges::count_if(buried, [&](const Vec3& below) {
            return below.y < top.y && glm::length(Vec2(below.x - top.x, below.z - top.z)) < kCoverRadius;
        }));
    };
    for (auto& [id, kind] : kinds)
        for (const auto& target : kind.reachable)
            kind.covers += covered(target);

    // Finish a begun run if that can be done. Then take goal objects while the bar keeps room after them for a run to
    // dig and a spare place, since the pile can cover what a run counted on: each goal object needs its tap in the
    // end, and digging meanwhile only costs taps. Then dig with a run that can be finished. Among digs, the kind over
    // most goal objects seen first, then the likeliest.
    const auto merit = [&](const auto& entry) {
        const Kind& kind = entry.second;
        const int missing = kRunLength - kind.inBar;
        const int seen = int(kind.reachable.size());
        const bool finishes = seen >= missing && room >= missing;
        const bool begun = finishes && kind.inBar > 0;
        const bool takesGoal = goals.contains(entry.first) && (finishes || room > kRunLength + 1);
        return std::tuple(seen > 0, begun, begun ? kind.inBar : 0, takesGoal, finishes,
                          takesGoal ? kind.inBar + seen : 0, kind.covers, kind.inBar + seen);
    };
    auto best = std::ranges::max_element(kinds, {}, merit);
    if (best == kinds.end() || best->second.reachable.empty())
        return std::nullopt;
    if (!std::get<4>(merit(*best)) && room < kRunLength) {
        // No run can be finished, and none begun. With two places left and the pile at rest, waiting shows nothing
        // new: a player pairs an object in the bar, after which a run of any kind paired there can be finished. The
        // last place only ever takes a run's last object.
        if (room < 2 || !still)
            return std::nullopt;
        best = kinds.end();
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind)
            if (kind->second.inBar == 1 && !kind->second.reachable.empty() &&
                (best == kinds.end() || merit(*best) < merit(*kind)))
                best = kind;
        if (best == kinds.end())
            return std::nullopt;
    }
    const auto order = [&](const LevelView::Target& target) {
        return std::pair(covered(target), target.item->myParent->Position().y);
    };
    return std::ranges::max(best->second.reachable, {}, order).point;
}

std::optional<Vec2> ChooseTap() {
    Sight sight;
    if (LevelView::IsInLevel()) {
        std::vector<Ref<ObjectForMatch>> reachable;
        for (const auto& target : LevelView::Field())
            reachable.push_back(target.item);
        sight.Look(reachable);
    }
    return ChooseTap(sight);
}

std::optional<Vec2> ChooseWayOnward() {
    const auto buttons = Observe::Buttons();
    for (const char* name : {"OnPlayButtonPressed", "StoreCancel", "Close", "OnCloseButton", "SaveAndClose"})
        for (const auto& [button, point] : buttons)
            if (button->name.starts_with(name))
                return point;
    return buttons.empty() ? std::nullopt : std::optional(Random::Pick(buttons).point);
}

bool Autoplay(Playtest& game, double pace) {
    game.WaitUntil("a level", LevelView::IsInLevel);
    // The pile is still falling.
    game.Wait(1);
    Sight sight;
    for (const double deadline = Clock::RealNow() + kLongestLevel; Clock::RealNow() < deadline;) {
        if (!LevelView::IsInLevel())
            throw std::runtime_error("The level was left");
        if (const auto won = Outcome())
            return *won;
        bool tapped = FollowTutorial(game);
        if (!tapped) {
            sight.Look(game);
            if (const auto point = ChooseTap(sight)) {
                game.Tap(*point);
                tapped = true;
            }
        }
        // A tap takes two frames.
        game.Wait(tapped ? std::max(pace - 2 * Playtest::kFrameTime, 0.0) : std::min(pace, kLookInterval));
    }
    throw std::runtime_error("The level never ended");
}
