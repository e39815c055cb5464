/*
 * Plays the real game by button presses from an empty data folder up to level twelve, and checks
 * that a seed and a script determine what happens. Between levels, a walk around the menu notes
 * each feature that shows up in a shared set, which is compared with the full list at the end. The
 * second test repeats a run and compares dumps of the game's state.
 */
#include "Engine/Storage/Json.h"
#include "Engine/Text/Localization.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Playtest/Observe.h"
#include "Support/Fixtures.h"

namespace {

struct JourneyTest : GameTest {
    static bool IsOpen(const std::string& popup) { return std::ranges::count(Observe::Popups(), popup) > 0; }

    /// Lets the menu's shows play out, noting what they are, and takes whatever it offers.
    void LookAroundTheMenu() {
        // Sixty looks a quarter of a second apart cover 15 seconds, close enough together to
        // notice shows that soon pass.
        for (int i = 0; i < 60; ++i) {
            Play("wait 0.25");
            if (FindFirst<ObjectForMatch>())
                met.insert("suitcase fill");
            if (Shows("Amsterdam") && Shows(Localization::Get("WelcomeTo")))
                met.insert("second city");
        }
        // Arriving in a city gives what the event had reached.
        if (IsOpen("InfoPopup") && Shows(Localization::Get("EventRewardsAdded"))) {
            met.insert("event rewards");
            Play("press OnCloseButtonPressed\nwait 1");
        }
        if (IsOpen("UIBoosterUnlockMenuPopup")) {
            met.insert("booster notice");
            Play("press Close\nwait 1");
        } else if (Observe::FindButton("OnEventButtonPressed")) {
            Play("press OnEventButtonPressed\nwait 1");
        }
        // A full stage opens it by itself.
        if (IsOpen("EventPopup")) {
            met.insert("event");
            Play("press OnCloseButtonPressed\nwait 1");
        }
        for (const std::string chest : {"OnChestButtonPressed:Red", "OnChestButtonPressed:Purple"})
            if (Observe::FindButton(chest)) {
                met.insert("full chest");
                Play("press " + chest + "\npress OnAnimatedButtonTriggered\nuntil button OnPlayButtonPressed");
            }
    }

    std::set<std::string> met;
};

TEST_F(JourneyTest, FromAnEmptyFolderToLevelTwelveByTapsAlone) {
    Start();
    for (int level = 1; level < 12; ++level) {
        ASSERT_EQ(Do("autoplay")["won"], true) << "Level " << level;
        Play("press GoMainMenu\nuntil scene MenuScene");
        LookAroundTheMenu();
        Play("press OnPlayButtonPressed\nuntil popup UIStartGamePopup\npress OnPlayButtonPressed\nuntil scene "
             "GameScene");
    }
    // Eleven wins starting from level 1 lead to 12. All six notes must have been made on the way,
    // so a feature that did not turn up fails the test.
    EXPECT_EQ(Do("state")["profile"]["Level"], 12);
    EXPECT_THAT(met, testing::UnorderedElementsAre("suitcase fill", "booster notice", "full chest", "second city",
                                                   "event", "event rewards"));
}

TEST_F(JourneyTest, SameSeedAndScriptGiveTheSameStates) {
    const auto launchDate = options.application.virtualDate;
    const auto states = [&](std::uint64_t seed) {
        // Puts back everything that a run starts from: an empty data folder, the seed and the
        // launch date. Anything carried over could make two runs with seed 7 differ.
        std::filesystem::remove_all(options.application.dataFolder);
        std::filesystem::create_directories(options.application.dataFolder);
        options.application.seed = seed;
        options.application.virtualDate = launchDate;
        GivenProfile(R"({"Level": 34})");
        Start();
        Play("until scene MenuScene\npress OnPlayButtonPressed\nuntil popup UIStartGamePopup\npress "
             "OnPlayButtonPressed");
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i)
            seen.push_back(Do("monkey 3\nstate").dump());
        Kill();
        return seen;
    };
    const auto first = states(7);
    EXPECT_EQ(states(7), first);
    // Without this, states that ignored the seed would pass the comparison above as well.
    EXPECT_NE(states(8), first);
}

} // namespace
