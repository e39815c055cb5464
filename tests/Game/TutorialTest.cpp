/*
 * Plays the tutorial of a first run through playtest commands and checks its messages, its clock
 * and how it hands over to the level. The tests call `Start()` without writing a profile first,
 * which is what leads them to GameSceneTutorial, and they then move the guide on by tapping
 * ClickObject:0 to 2. Game time passes through the `wait` commands, so the waits here are tied to
 * the lengths of the tutorial's phases and must change with them.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Text/Localization.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Menu/TutorialScene.h"
#include "Game/Profile/Player.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

namespace {

struct TutorialTest : LevelTest {
    /// Starts a first run whose first level is `level`.
    void StartWith(const std::function<LevelDataItem()>& level) {
        Start();
        Play("wait 0.3");
        // `level` is a callable so that `Level`, which looks its kinds up through Assets and
        // Templates, runs only after `Start()`. The swap has to happen before the tutorial scene
        // opens.
        LevelDataManager::Instance()->levels.data.front() = std::make_shared<LevelDataItem>(level());
        Play("until scene GameSceneTutorial\nwait 1");
    }
};

TEST_F(TutorialTest, EachStepsMessageLeavesTheFieldInView) {
    Start();
    Play("until scene GameSceneTutorial\nwait 1");
    const TutorialScene& tutorial = *FindFirst<TutorialScene>();
    const Object& card = *tutorial.phase1_messagePopup;
    ASSERT_TRUE(card.IsActive());
    const Rect message = Canvas::Of(card)->ScreenArea(card);
    auto items = FindAll<ObjectForMatch>();
    std::erase_if(items, [](const auto& item) { return item->myData.PlacedIndex != -1; }); // The goal cards' copies.
    // Stops here if the items are missing, as the loop below would pass on an empty list. That
    // loop tests the position of an item against the popup's rectangle, not its outline.
    ASSERT_THAT(items, testing::SizeIs(9));
    for (const auto& item : items)
        EXPECT_FALSE(message.Contains(Camera::Main()->WorldToScreen(item->object().Position())))
            << item->myData.CategoryID << " is under the message";
}

TEST_F(TutorialTest, TheBackKeyPausesOnlyOnceTheGuideHasHandedTheLevelOver) {
    Start();
    Play("until scene GameSceneTutorial\nwait 1\nkey Escape\nwait 1");
    EXPECT_THAT(Observe::Popups(), testing::IsEmpty()) << "the guide's shade covers the pause button";
    // The 15 s outlast the 14 s of phases that follow the taps, so this Escape comes after the
    // guide has ended.
    Play("press ClickObject:0\npress ClickObject:1\npress ClickObject:2\nwait 15\nkey Escape\nwait 1");
    EXPECT_THAT(Observe::Popups(), testing::ElementsAre("LeavePopup"));
}

TEST_F(TutorialTest, GuidesThreeTapsInAnyOrderThenHandsTheLevelOver) {
    Start();
    Play("until scene GameSceneTutorial\npress ClickObject:2\npress ClickObject:0");
    EXPECT_THAT(LevelView::Field(), testing::IsEmpty());
    // Counted from this last tap, the checks fall at 4 s for the goals message, 10 s for the clock
    // message and 15 s for the field after the guide.
    Play("press ClickObject:1\nwait 4");
    EXPECT_THAT(Bar(), testing::IsEmpty());
    EXPECT_TRUE(Shows(Localization::Get("TutorialGoals")));
    Play("wait 6");
    EXPECT_TRUE(Shows(Localization::Get("TutorialClock")));
    Play("wait 5");
    EXPECT_THAT(LevelView::Field(), testing::SizeIs(6));
    Play("autoplay\nuntil button GoMainMenu\npress GoMainMenu\nuntil scene MenuScene");
    EXPECT_EQ(Player::ins().Level, 2);
}

TEST_F(TutorialTest, TheClockStandsUntilTheGuideEnds) {
    Start();
    Play("until scene GameSceneTutorial\nwait 1");
    const float full = SecondsLeft();
    // Longer than the whole clock, so one that ran would have expired by now. The exact comparison
    // below also catches a loss of a single frame.
    Play(fmt::format("wait {}", full + 20));
    EXPECT_THAT(Observe::Popups(), testing::IsEmpty()) << "No time-out under the overlay";
    EXPECT_EQ(SecondsLeft(), full);
    // The phases after the taps take 14 s.
    Play("press ClickObject:0\npress ClickObject:1\npress ClickObject:2\nwait 13.5");
    EXPECT_EQ(SecondsLeft(), full);
    // Brings the time since the taps from 13.5 s to 14.5 s, across the end of the phases at 14 s.
    Play("wait 1");
    EXPECT_TRUE(ClockRuns());
    EXPECT_LT(SecondsLeft(), full);
}

TEST_F(TutorialTest, DoesNotComeBackOnceBegun) {
    Start();
    Play("until scene GameSceneTutorial");
    // No quit hooks run, so the second start can know of the tutorial only from what was saved by
    // the time its scene opened.
    Kill();
    Start();
    Play("until scene MenuScene");
    EXPECT_EQ(Player::ins().Level, 1);
}

TEST_F(TutorialTest, TooFewSlotsAreReportedAndThePhasesStillRun) {
    ExpectError("There are more spawned objects than spawn slots!");
    StartWith([] { return Level({{"Duck", 9}}, {{"Donut", 3}}); });
    Play("press ClickObject:0\npress ClickObject:1\npress ClickObject:2\nwait 4");
    EXPECT_TRUE(Shows(Localization::Get("TutorialGoals")));
}

TEST_F(TutorialTest, RestartsItselfAfterTheBootSceneIsGone) {
    ExpectError("Cannot start StartFirstPhase questSpawnedObjects : 3");
    StartWith([] { return Level({{"Duck", 3}}); });
    const auto tutorial = FindFirst<TutorialScene>();
    tutorial->StartFirstPhase();
    // The reference turns false once the old scene object is gone, so the check after it can only
    // find a new one.
    game->WaitUntil("the restart", [&] { return !tutorial; });
    EXPECT_TRUE(FindFirst<TutorialScene>());
}

} // namespace
