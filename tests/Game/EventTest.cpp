/*
 * Drives a timed event of fifteen stages through the running game and compares what the screen
 * shows with what was saved. The usual path is a State written as a profile by Given, a start by
 * Launch that waits for the event's widget, then script lines, taps on rows of the track, and
 * checks. The save file is what links one start to the next: Kill followed by Launch without Given
 * goes on from what the ended game had stored. Trip needs a launched game and Screen needs an open
 * track, since both dereference what they find. Times are in seconds, and stages and rows count
 * from 1.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Json.h"
#include "Engine/Text/Localization.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerRouter.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Data/PrefabLoader.h"
#include "Game/Event/EventManager.h"
#include "Game/Event/SmoothScrollClamp.h"
#include "Game/Event/UIEvent.h"
#include "Game/Event/UIRewardLevelStatus.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Profile/Data.h"
#include "Game/Profile/Player.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

#include <climits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The length of a full cycle in seconds: 8 hours of 3600.
constexpr int kCycle = 28800;
// One digit a stage, '1' for a reward already taken. Stage n is at index n - 1, so "101..." means
// that rows 1 and 3 are claimed.
const std::string kNoClaims(kEventStages, '0');

class RoadTripEventTest : public LevelTest {
protected:
    // The saved values that a case may change. The defaults give an unlocked event at the start of
    // stage 1 with 1000 seconds left, which is long enough that a short case does not run into the
    // end of the cycle.
    struct State {
        int stage = 1;
        int count = 0;
        int recent = 0;
        int seconds = 1000;
        std::string savedAt; ///< Unreadable, so no time has passed.
        std::string claims = kNoClaims;
        int level = 12;
    };

    void Given(const State& state) {
        // The previous game goes first, so that none is running while its profile is replaced. In
        // the format string below, doubled braces stand for the single braces of the JSON.
        game.reset();
        GivenProfile(fmt::format(
            R"({{"Level": {}, "Event": {{"eventCurrentLevel": {}, "eventCurrentCollectedItemCount": {},
                "eventRecentCollectedItem": {}, "savedSeconds": {}, "lastSaveTime": "{}", "claimedData": "{}"}}}})",
            state.level, state.stage, state.count, state.recent, state.seconds, state.savedAt, state.claims));
    }
    /// Ends on the frame in which the event shows its widget.
    void Launch() {
        Start();
        // Two endings count: an unlocked event, or a locked one whose lock menu is already
        // visible. Waiting for the unlocked state alone would never end for a profile below the
        // event's level.
        game->WaitUntil("the event", [] {
            const auto event = EventManager::Instance();
            return event && (!event->isLocked || event->eventLockMenu->IsActiveSelf());
        });
    }
    void Visit(const State& state) {
        Given(state);
        Launch();
    }
    void OpenTrack() { Play("until button OnEventButtonPressed\npress OnEventButtonPressed\nwait 0.8"); }
    /// Scrolls the track until the row can be reached.
    void TapRow(int stage) {
        // Rows count from 1 and the list from 0. A stage outside the list throws here instead of
        // tapping somewhere else.
        const Object& row = Screen().rewardStatusList.at(stage - 1)->object();
        const Object& track = Screen().smoothScroll->scrollRect->object();
        // Computed anew at each use, because the row moves on the screen with each turn of the
        // wheel.
        const auto point = [&] { return Canvas::Of(row)->ToScreen(row.Position()); };
        // Bounded, so that a row that cannot be reached ends in a failed expectation later and not
        // in an endless loop.
        for (int wheel = 0; wheel < 100; ++wheel) {
            const Ref<Object> under = PointerRouter::ObjectAt(point());
            // Being on the screen is not enough: the object that would receive the pointer has to
            // belong to this very row, which rules out a row that is covered or clipped at the
            // edge of the track.
            if (under && under->GetAbove<UIRewardLevelStatus>().Get() == &*row.Get<UIRewardLevelStatus>())
                break;
            const Vec2 middle = Canvas::Of(track)->ScreenArea(track).Center();
            // The pointer is put over the track before the wheel turns, and the direction follows
            // from the side of the middle on which the row lies.
            Input::ReportPointerMove(middle);
            Input::ReportWheel(point().y < middle.y ? 1 : -1);
            game->Frame();
        }
        game->Tap(point());
        game->Frame();
    }

    static EventManager& Trip() { return *EventManager::Instance(); }
    static UIEvent& Screen() { return *FindFirst<UIEvent>(); }
    // Reads the stored profile and not the live player, so an expectation on it also proves that
    // the change has been saved.
    static Player Saved() { return Data::Load<Player>(); }
    /// A letter a row: Lock, Available, Current or Finish.
    static std::string Track() {
        std::string letters;
        // The status serves as an index into the four letters, so the string depends on the enum's
        // order: 0 gives L, 1 A, 2 C and 3 F.
        for (const auto& row : Screen().rewardStatusList)
            letters += "LACF"[int(row->rewardStatus)];
        return letters;
    }
};

TEST_F(RoadTripEventTest, BeginsAtItsLevelAndSavesNothingBeforeItHasLoaded) {
    Visit({.stage = 4, .level = 9});
    Play("wait 1");
    EXPECT_TRUE(Shows("Level 10"));
    EXPECT_FALSE(Observe::FindButton("OnEventButtonPressed"));
    EXPECT_FALSE(Trip().isEventActive);
    // A reset requested while the event is locked must leave the save alone: stage 4 is still
    // there after the quit.
    Trip().ResetEventForNewCity();
    Play("quit");
    EXPECT_EQ(Saved().Event.eventCurrentLevel, 4);

    // Start is used without Launch's wait, so the game quits as soon as the menu scene is there.
    // Had defaults been written by then, stage 1 would replace stage 4.
    Given({.stage = 4});
    Start();
    Play("until scene MenuScene\nquit");
    EXPECT_EQ(Saved().Event.eventCurrentLevel, 4);
    EXPECT_EQ(Saved().Event.savedSeconds, 1000);

    // No time is left, so a new cycle replaces the saved one. The 2 recent items belong to the old
    // cycle and are dropped; stage 1 takes two, so carrying them over would have moved the track
    // on to stage 2. Level 10 is also the lowest that unlocks the event, as level 9 above does
    // not.
    Visit({.stage = 4, .recent = 2, .seconds = 0, .claims = "111", .level = 10});
    EXPECT_TRUE(Trip().isEventActive);
    EXPECT_EQ(Saved().Event.savedSeconds, kCycle);
    EXPECT_EQ(Saved().Event.eventCurrentCollectedItemCount, 0);
    OpenTrack();
    EXPECT_EQ(Track(), "CLLLLLLLLLLLLLL");
}

TEST_F(RoadTripEventTest, AFullStageAdvancesByExactlyOne) {
    // Stage 4 takes three items.
    const struct {
        // Count and recent are added and compared with 3. 1 + 1 stays in stage 4 with 2; 1 + 2
        // moves to stage 5 with 0; 2 + 9 does the same, as the surplus of 8 neither carries over
        // nor skips a stage. A count that was saved as full advances even with nothing recent.
        int count, recent, stageAfter, countAfter;
    } cases[] = {{1, 1, 4, 2}, {1, 2, 5, 0}, {2, 9, 5, 0}, {3, 0, 5, 0}, {3, 2, 5, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", each.count, each.recent));
        Visit({.stage = 4, .count = each.count, .recent = each.recent});
        Play("wait 3");
        const PlayerEvent saved = Saved().Event;
        EXPECT_EQ(saved.eventCurrentLevel, each.stageAfter);
        EXPECT_EQ(saved.eventCurrentCollectedItemCount, each.countAfter);
        EXPECT_EQ(saved.eventRecentCollectedItem, 0);
        EXPECT_EQ(Trip().requestCountText->GetText(), fmt::format("{}/3", each.countAfter));
        // The difference is 1 when the stage advanced and 0 otherwise, so the popup opens by
        // itself just for a completed stage.
        EXPECT_EQ(std::ranges::count(Observe::Popups(), "EventPopup"), each.stageAfter - 4);
    }
}

TEST_F(RoadTripEventTest, ATrackOpenedWhileTheStageFillsGivesWayToTheNewOne) {
    Visit({.stage = 2, .recent = 2});
    // Opened while the two recent items are still on their way into stage 2. Completion then
    // brings up a popup of its own, and one must remain, showing stage 3 as current.
    OpenTrack();
    Play("wait 1.5");
    EXPECT_THAT(Observe::Popups(), ElementsAre("EventPopup"));
    EXPECT_EQ(Track(), "AACLLLLLLLLLLLL");
    EXPECT_TRUE(Trip().uiEvent);
}

TEST_F(RoadTripEventTest, TheLastStageKeepsItsRewardsUntilTheyAreTakenOrTheCycleEnds) {
    // Nine items fill stage 14 and lead to the last stage, with 12 seconds to go. That is enough
    // to claim row 15 and look at the track again before the cycle runs out.
    Visit({.stage = 14, .recent = 9, .seconds = 12});
    Play("until popup EventPopup\nwait 1");
    EXPECT_FALSE(Screen().eventRequestZoneGO->IsActive());
    TapRow(15);
    EXPECT_EQ(Saved().playerProperties.coin, 800);
    Play("press OnCloseButtonPressed\nwait 1");
    OpenTrack();
    EXPECT_EQ(Track(), "AAAAAAAAAAAAAAF");
    // The wait carries the game past the end of the cycle. Rows 1 to 14 were never claimed, and
    // the new track starts over at stage 1 regardless.
    Play("press OnCloseButtonPressed\nwait 8");
    EXPECT_EQ(Saved().Event.eventCurrentLevel, 1);
    OpenTrack();
    EXPECT_EQ(Track(), "CLLLLLLLLLLLLLL");

    const struct {
        // The last stage is already full in each case, so the claims alone decide whether the
        // button stays: one '0' anywhere, at the end or in the middle, keeps it.
        std::string claims;
        bool shown;
    } cases[] = {{kNoClaims, true}, {"111111111111110", true}, {"101111111111111", true}, {"111111111111111", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.claims);
        Visit({.stage = 15, .count = 5, .recent = 9, .claims = each.claims});
        Play("wait 2");
        // Inactive means that no more items are collected: the 9 recent ones are cleared and the
        // count stays at 5/5. The button can still be there for the rewards.
        EXPECT_FALSE(Trip().isEventActive);
        EXPECT_THAT(Observe::Popups(), IsEmpty());
        EXPECT_EQ(Saved().Event.eventCurrentLevel, 15);
        EXPECT_EQ(Saved().Event.eventRecentCollectedItem, 0);
        EXPECT_EQ(Trip().requestCountText->GetText(), "5/5");
        // An assertion that stops the test, because OpenTrack would otherwise wait for a button
        // that is not there.
        ASSERT_EQ(Observe::FindButton("OnEventButtonPressed").has_value(), each.shown);
        if (!each.shown)
            continue;
        OpenTrack();
        // Rows claimed before are tapped as well. The button goes away after the last reward is
        // taken and the track is closed.
        for (int stage = 1; stage <= kEventStages; ++stage)
            TapRow(stage);
        Play("press OnCloseButtonPressed\nwait 2.5");
        EXPECT_EQ(Saved().Event.claimedData, std::string(kEventStages, '1'));
        EXPECT_FALSE(Observe::FindButton("OnEventButtonPressed"));
    }
}

TEST_F(RoadTripEventTest, ItsTimeRunsOnAcrossRestarts) {
    // 25511 is 7 hr 5 min 11 sec, so the text waited for, 25509, appears two seconds into the
    // countdown.
    Visit({.stage = 3, .seconds = 25511});
    OpenTrack();
    game->WaitUntil("the time", [] { return Shows("7 hr 5 min 9 sec"); });
    Kill(400);
    Launch();
    // The 400 seconds between the two runs are taken off the saved time. The tolerance covers the
    // moments spent on closing and starting.
    EXPECT_NEAR(Trip().totalSeconds, 25509 - 400, 3);
    EXPECT_EQ(Trip().eventCurrentLevel, 3);

    // Longer than the roughly 25109 seconds left, so the cycle ended while the game was closed and
    // stage 1 begins.
    Kill(26000);
    Launch();
    EXPECT_EQ(Saved().Event.eventCurrentLevel, 1);
    Play("wait 5.5");
    // After 5.5 seconds exactly five ticks have passed. A second countdown running alongside would
    // have taken off about twice as many.
    EXPECT_EQ(Trip().totalSeconds, kCycle - 5) << "one countdown runs";
}

TEST_F(RoadTripEventTest, ItsTimeRunsOnWhileTheGameIsSuspended) {
    const struct {
        double away;
        // From 25509 seconds, an hour away leaves 21909 and 25500 seconds leave 9. After 26000 a
        // full cycle begins; the 491 seconds beyond the end are not taken from it.
        int stage, seconds;
    } cases[] = {{3600, 3, 25509 - 3600}, {25500, 3, 9}, {26000, 1, kCycle}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.away);
        Visit({.stage = 3, .seconds = 25511});
        OpenTrack();
        game->WaitUntil("the time", [] { return Shows("7 hr 5 min 9 sec"); });
        Play(fmt::format("suspend {}\nwait 0.1", each.away));
        EXPECT_NEAR(Trip().totalSeconds, each.seconds, 1);
        EXPECT_EQ(Trip().eventCurrentLevel, each.stage);
        const int left = Trip().totalSeconds;
        const std::string shown = fmt::format("{} hr {} min {} sec", left / 3600, left % 3600 / 60, left % 60);
        // The open track belongs to the cycle it was opened in. Once that is over it stays at "0",
        // although the event already counts down the new one. Otherwise 21909 reads "6 hr 5 min 9
        // sec".
        EXPECT_EQ(Screen().hourText->GetText(), each.stage == 1 ? "0" : shown);
    }
}

TEST_F(RoadTripEventTest, ARewardIsGivenOnceEvenIfTheGameDiesAtOnce) {
    Visit({.stage = 4, .claims = "101000000000000"});
    OpenTrack();
    EXPECT_EQ(Track(), "FAFCLLLLLLLLLLL");
    const int magnets = Saved().Tokens.magnetToken;
    // Row 2 twice, row 3 already claimed, row 5 locked, row 4 current: just rows 2 and 4 may give
    // something, and the claims go from "101" to "111".  The fourth digit turns to '1' as well.
    for (const int stage : {2, 2, 3, 5, 4})
        TapRow(stage);
    EXPECT_TRUE(Shows("+80"));
    EXPECT_EQ(Saved().Event.claimedData, "111100000000000");

    // No time passes between the last tap and the end, so claim and reward must have been stored
    // by the tap itself. Tapping row 4 again after the restart must add no second magnet.
    Kill();
    Launch();
    OpenTrack();
    EXPECT_EQ(Track(), "FFFFLLLLLLLLLLL");
    TapRow(4);
    EXPECT_EQ(Saved().Tokens.magnetToken, magnets + 1);
    EXPECT_EQ(Saved().playerProperties.coin, 380);
}

TEST_F(RoadTripEventTest, ATrackThatOutlastsItsCycleTakesNothingFromTheNext) {
    Visit({.stage = 4, .seconds = 3});
    OpenTrack();
    Play("wait 4");
    EXPECT_EQ(Screen().hourText->GetText(), "0");
    EXPECT_EQ(Screen().eventRequestZoneGO->Get<Group>()->alpha, 0);
    // The old track is still on the screen, but the save already belongs to the new cycle. The tap
    // must not mark row 4 there, where stage 4 has not been reached.
    TapRow(4);
    Play("press OnCloseButtonPressed\nwait 1");
    EXPECT_EQ(Saved().playerProperties.coin, 380);
    EXPECT_EQ(Saved().Event.claimedData, kNoClaims);
    EXPECT_EQ(Saved().Event.eventCurrentLevel, 1);
}

/// What the player holds of each kind of reward, by `EventReward::RewardType`.
std::vector<int> Holdings(Player player) {
    // The position in this list is the reward type's value, as the caller indexes it that way:
    // coins, lives, then the tokens in the order below. A new type has to be added at its matching
    // place.
    std::vector<int> held{player.playerProperties.coin, player.playerProperties.live};
    for (const TokensType kind :
         {TokensType::Magnet, TokensType::Undo, TokensType::FreezeTime, TokensType::Shuffle, TokensType::Burrow,
          TokensType::SuperLightning, TokensType::ExtraTime, TokensType::Laser})
        held.push_back(player.Tokens.Count(kind));
    return held;
}

TEST_F(RoadTripEventTest, ANewCityGivesTheRewardsReachedAndStartsItOver) {
    // Stage 4 takes three items; each row up to the stage's own can be claimed.
    const struct {
        int stage, count, recent;
        std::string claims;
        std::vector<int> given; ///< Rows, from 1.
    } cases[] = {
        {4, 1, 0, "111000000000000", {4}},
        {4, 1, 2, "101000000000000", {2, 4, 5}}, // The level's objects complete the stage.
        {4, 0, 1, "111100000000000", {}},
        {kEventStages, 1, 9, "111111111111110", {15}},
    };
    for (const auto& [stage, count, recent, claims, given] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stage, claims));
        Given({.stage = stage, .count = count, .recent = recent, .claims = claims, .level = 11});
        // State has no field for lives, so the file is edited after Given has written it and
        // before Launch reads it.
        WriteFile("saveData.json", [&] {
            Json profile = ParseJson(ReadFile("saveData.json"));
            profile["playerProperties"]["live"] = 0; // So that lives given show.
            return WriteJson(profile, true);
        }());
        Launch();
        // Taken after the launch and before the return, so the sum below holds just what the move
        // to the new city adds.
        std::vector<int> expected = Holdings(Saved());
        for (const int row : given) {
            const EventReward& reward = Trip().Table().rewardTable.at(row - 1);
            expected.at(std::size_t(reward.rewardType)) += reward.rewardValue;
        }
        // Lives are capped at the player's maximum, so the expected sum is capped too.
        expected[std::size_t(EventReward::RewardType::Health)] =
            std::min(expected[std::size_t(EventReward::RewardType::Health)], Saved().playerProperties.maxLife);

        // Has to be set before the scene loads. It makes the load count as a return to the menu,
        // and a plain launch at the same level does not reset the event.
        MenuManager::Instance()->isReturn = true;
        Scenes::Load("MenuScene");
        game->WaitUntil("the arrival", [] { return Shows("Welcome to"); });
        // Read as soon as the welcome appears, so reset and rewards are both stored by then,
        // before the player is told about them.
        const PlayerEvent saved = Saved().Event;
        EXPECT_EQ(saved.eventCurrentLevel, 1);
        EXPECT_EQ(saved.eventCurrentCollectedItemCount, 0);
        EXPECT_EQ(saved.eventRecentCollectedItem, 0);
        EXPECT_EQ(saved.claimedData, kNoClaims);
        EXPECT_EQ(saved.savedSeconds, kCycle);
        EXPECT_EQ(Holdings(Saved()), expected);

        Play("wait 3");
        EXPECT_EQ(Shows(Localization::Get("EventRewardsAdded")), !given.empty()) << "the player is told";
        if (!given.empty())
            Play("press OnCloseButtonPressed\nwait 1");
        EXPECT_TRUE(Observe::FindButton("OnEventButtonPressed"));
        EXPECT_TRUE(Trip().isEventActive);
    }
}

TEST_F(RoadTripEventTest, AStageFilledOnTheWayToANewCityWaitsForTheRoad) {
    // Stage 4 is filled in each case by 1 + 2 items. Returning to the menu at level 11 starts the
    // event over at stage 1, while launching at level 11 or returning at level 12 lets it advance
    // to stage 5.
    const struct {
        const char* name;
        int level;
        bool returns;
        int stage;
        std::string track;
    } cases[] = {
        {"DriveIntoANewCity", 11, true, 1, "CLLLLLLLLLLLLLL"},
        {"LaunchInANewCity", 11, false, 5, "AAAACLLLLLLLLLL"},
        {"WinElsewhere", 12, true, 5, "AAAACLLLLLLLLLL"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Visit({.stage = 4, .count = 1, .recent = 2, .level = each.level});
        if (each.returns) {
            MenuManager::Instance()->isReturn = true;
            Scenes::Load("MenuScene");
        }
        // Past the drive, the welcome and the stage's completion.
        bool openedEarly = false;
        // Stepped frame by frame, since a popup that opened during the drive and closed again
        // would go unseen in one long wait.
        for (double time = 0; time < 15; time += Playtest::kFrameTime) {
            game->Frame();
            openedEarly |= Trip().uiEvent && RoadManager::Instance()->isTransitionMode;
        }
        EXPECT_FALSE(openedEarly);
        EXPECT_EQ(Saved().Event.eventCurrentLevel, each.stage);
        if (each.stage == 1) {
            EXPECT_THAT(Observe::Popups(), ElementsAre("InfoPopup")) << "rows 1 to 5 were given";
            Play("press OnCloseButtonPressed\nwait 1");
        }
        // One popup if the completed stage opened it, none once the notice about the given rewards
        // is closed.
        EXPECT_EQ(Observe::Popups().size(), std::size_t(each.stage == 5));
        if (!Trip().uiEvent)
            OpenTrack();
        EXPECT_THAT(Observe::Popups(), ElementsAre("EventPopup"));
        EXPECT_EQ(Track(), each.track);
        EXPECT_TRUE(Screen().rewardStatusList.front()->cycle.Alive()) << "the popup shows a cycle that is over";
        // A new cycle has lost less than 30 seconds by now; the old one began at 1000 and must not
        // have been restarted.
        EXPECT_GT(Trip().totalSeconds, each.stage == 1 ? kCycle - 30 : 900);
    }
}

TEST_F(RoadTripEventTest, DamagedValuesAreBroughtIntoRange) {
    // Row by row: values below the range rise to stage 1 and count 0; two INT_MAX counts must add
    // up without overflow and advance one stage, while 'x' counts as unclaimed; 40 claims are cut
    // to fifteen and a save time in the future takes nothing off; negative seconds end the cycle,
    // so stage 1 wins over INT_MAX.
    const struct {
        State state;
        std::string track;
        int seconds;
    } cases[] = {
        {{.stage = INT_MIN, .count = INT_MIN, .recent = INT_MIN, .claims = ""}, "CLLLLLLLLLLLLLL", 1000},
        {{.count = INT_MAX, .recent = INT_MAX, .savedAt = "soon", .claims = "x1"}, "AFLLLLLLLLLLLLL", 1000},
        {{.seconds = INT_MAX, .savedAt = "2200-01-01T00:00:00Z", .claims = std::string(40, '1')},
         "FFFFFFFFFFFFFFF",
         INT_MAX},
        {{.stage = INT_MAX, .seconds = INT_MIN}, "CLLLLLLLLLLLLLL", kCycle},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.track);
        Visit(each.state);
        EXPECT_EQ(Saved().Event.savedSeconds, each.seconds);
        EXPECT_EQ(Saved().Event.claimedData.size(), kEventStages);
        Play("wait 1.5");
        // The second case completes stage 1 and opens the popup by itself; the others need the
        // button.
        if (!Trip().uiEvent)
            OpenTrack();
        EXPECT_EQ(Track(), each.track);
        EXPECT_TRUE(Shows("0/2"));
    }
    // With time left, a stage beyond the table becomes the last one.
    Visit({.stage = INT_MAX});
    EXPECT_EQ(Saved().Event.eventCurrentLevel, 15);
}

TEST_F(RoadTripEventTest, AnObjectPickedUpInALevelReachesTheStage) {
    Visit({.stage = 4, .count = 1});
    Play("until button OnPlayButtonPressed\npress OnPlayButtonPressed\nuntil popup UIStartGamePopup\nwait 0.5\n"
         "press OnPlayButtonPressed\nuntil scene GameScene");
    // How many a level holds is drawn by lot, and may be none.
    for (int tries = 0; tries == 0 || (tries < 20 && GameManager::Instance()->eventObjects.empty()); ++tries)
        EnterLevel(Level({{"Duck", 3}}), 0.1);
    Play("wait 2");
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_THAT(GameManager::Instance()->eventObjects, testing::Not(IsEmpty()));
    const Ref<ObjectForMatch> find = GameManager::Instance()->eventObjects.front();
    EXPECT_EQ(find->myParent->name, "Map");
    TapKinds({find->myData.CategoryID}, 2);
    // An event object does not take a place in the bar, so the three ducks that follow still
    // complete the level.
    EXPECT_THAT(Bar(), IsEmpty());
    TapKinds({"Duck", "Duck", "Duck"});
    Play("until button GoMainMenu\npress GoMainMenu\nuntil scene MenuScene\nwait 2");
    // 1 saved and 1 picked up make 2, one short of what stage 4 takes, so the stage stays.
    EXPECT_EQ(Saved().Event.eventCurrentCollectedItemCount, 2);
    EXPECT_EQ(Trip().requestCountText->GetText(), "2/3");
}

TEST_F(RoadTripEventTest, TheTrackComesBackFromPastEitherEnd) {
    Visit({});
    OpenTrack();
    const SmoothScrollClamp& clamp = *Screen().smoothScroll;
    // Pulls the track beyond its start; a second later it must rest at exactly 0. The flings below
    // do the same at the far end.
    Play("drag 300 500 300 900\nwait 1");
    EXPECT_EQ(clamp.scrollRect->Offset(), 0);
    for (int flings = 0; flings < 4; ++flings)
        Play("drag 300 900 300 450\nwait 1");
    EXPECT_EQ(clamp.scrollRect->Offset(), clamp.scrollRect->MaxOffset());
    EXPECT_TRUE(clamp.scrollRect->IsEnabled());
}

TEST_F(RoadTripEventTest, EveryTableIsCompleteAndEveryRewardReachesItsCounter) {
    Visit({});
    int nextLevel = 1;
    for (int index = 0; const EventChangeLevel& table : Trip().eventChangeLevelList) {
        // Each table must begin where the one before it ended: a level equal to eventEndLevel
        // already belongs to the next table. A gap or an overlap would return another index.
        EXPECT_EQ(Trip().WhichLevelBetweenLevelList(nextLevel), index);
        nextLevel = table.eventEndLevel;
        EXPECT_TRUE(Localization::Has(table.eventName));
        PrefabLoader::EventTargetObjectsResourceTest(index++); // Logs an error for a target without a template.
    }

    using enum EventReward::RewardType;
    // The pairs are written out, so the test does not rely on both enums having the same order.
    const std::pair<EventReward::RewardType, TokensType> tokens[] = {
        {Magnet, TokensType::Magnet},       {Undo, TokensType::Undo},     {FreezeTime, TokensType::FreezeTime},
        {Shuffle, TokensType::Shuffle},     {Burrow, TokensType::Burrow}, {SuperLightning, TokensType::SuperLightning},
        {ExtraTime, TokensType::ExtraTime}, {Laser, TokensType::Laser}};
    for (const auto& [reward, token] : tokens) {
        const int before = Saved().Tokens.Count(token);
        Trip().GiveReward(reward, 2);
        EXPECT_EQ(Saved().Tokens.Count(token), before + 2);
    }
    // Starts low so that the cap on lives does not hide the reward: 1 + 3 = 4.
    Player::ins().playerProperties.SetHealth(1);
    Trip().GiveReward(Health, 3);
    EXPECT_EQ(Saved().playerProperties.live, 4);
}

} // namespace
