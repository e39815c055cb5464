/*
 * Plays one scenario through launch after launch until the given seconds of game time are used up,
 * tallying what the monkey reaches. Each launch has its own witness: its subscriptions count
 * events as they happen, while `Look`, called from the monkey's callback, samples what is present.
 * The log is checked in that callback and again after each launch has ended.
 */
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/Powerup/Powerup.h"
#include "Game/Utility/IAPHelper.h"
#include "Playtest/LevelView.h"
#include "Playtest/Monkey.h"
#include "Playtest/Observe.h"
#include "Soak/Scenario.h"
#include "Soak/Trials.h"

namespace {

/// Counts where the monkey gets to in one launch.
class Witness : public Tracked {
public:
    explicit Witness(Tally& tally) : tally_(tally) {
        GameManager::OnAllTargetGathered.Subscribe(*this, [this] { ++tally_["wins"]; });
        Powerup::OnUsePowerup.Subscribe(*this, [this](Powerup& booster, const Powerup::OnUsed&) {
            ++tally_["booster " + TypeName(typeid(booster))];
        });
        IAPHelper::OnProductBought.Subscribe(*this, [this](const std::string& id) { ++tally_["product " + id]; });
    }

    void Look() {
        // Five looks a second at 60 frames a second; a popup that comes and goes between two looks
        // is not counted.
        constexpr int kFramesBetweenLooks = 12;
        if (Clock::Frame() % kFramesBetweenLooks != 0)
            return;
        std::set<std::string> present{"scene " + Scenes::Current()};
        for (const std::string& popup : Observe::Popups())
            present.insert("popup " + popup);
        for (const auto& creature : FindAll<GroundBoosters>())
            if (const GroundBoosters& kind = *creature; kind.isUsed)
                present.insert("creature " + TypeName(typeid(kind)));
        if (LevelView::IsInLevel())
            for (const int id : LevelDataManager::Instance()->sendedData.selectedBoosterIDs)
                present.insert(fmt::format("booster picked before the level, {}", id));
        // Counts arrivals, not looks: a popup seen in three looks running adds 1, and adds another
        // if it is gone for a look and then returns.
        for (const std::string& thing : present)
            tally_[thing] += !present_.contains(thing);
        present_ = std::move(present);
        // Reached in spite of the early return above only because 60 is a multiple of 12.
        if (Clock::Frame() % 60 == 0)
            ++tally_[LevelView::IsInLevel() ? "seconds in levels" : "seconds in the menu"];
    }

private:
    Tally& tally_;
    std::set<std::string> present_;
};

} // namespace

void PlayTrial(int number, int seconds, Tally& tally) {
    Scenario scenario(number);
    for (double left = seconds; left > 0;) {
        Playtest& game = scenario.Launch();
        Witness witness(tally);
        RunMonkey(game, std::min<double>(left, Random::Float(5, 800)), [&] {
            witness.Look();
            scenario.CheckLog();
        });
        // Takes off the clock's whole reading, so it relies on the clock starting anew with each
        // launch.
        left -= Clock::Now();
        if (Random::Chance(0.5f))
            game.Quit();
        // Seconds between launches, from one second to 40 days.
        constexpr std::array kAbsences{1, 600, 4 * 3600, 2 * 86400, 40 * 86400};
        scenario.End(Random::Pick(kAbsences));
        scenario.CheckLog();
        ++tally["launches"];
    }
}
