/*
 * Plays levels in a running game, often on small piles of known kinds, and checks taps and
 * merging, the clock, the ways to win and lose, what is paid for them, and the bot that chooses
 * taps. A test boots the game, with a profile if it needs one, enters a level, and acts through
 * taps and button presses or directly on the managers. Results are read from the bar, the goals,
 * the open popups and the player's values. Booting comes before all of this, since managers and
 * player belong to the running game; a test that boots several times ends each run with Kill.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/GameScenePopups/OutOfSpacePopup.h"
#include "Game/Gameplay/GameScenePopups/TimeOutPopup.h"
#include "Game/Gameplay/GameScenePopups/WellDonePopup.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/QuestContainerUI.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/Autoplay.h"
#include "Playtest/Invariants.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Nothing boots in a constructor here, so that each test can set options or choose a profile
// before it calls Boot.
struct PlayTest : LevelTest {
    /// Seven taps that fill the bar without a run; the last is a Duck.
    void FillBar() { TapKinds({"Donut", "Donut", "Suitcase", "Suitcase", "BeachBall", "BeachBall", "Duck"}); }
    // Three each of the other kinds are enough for FillBar, which takes two of each and one duck.
    // The duration is in seconds.
    static LevelDataItem FourKinds(int ducks = 3, int duration = 100) {
        return Level({{"Duck", ducks}}, {{"Donut", 3}, {"Suitcase", 3}, {"BeachBall", 3}}, duration);
    }
    static int Coins() { return Player::ins().playerProperties.coin; }
    static int Lives() { return Player::ins().playerProperties.live; }
    static Ref<ObjectForMatch> FreeGoalObject() {
        return GameManager::Instance()->GetRandomCategoryObjects(SearchListType::Quest, 1).at(0);
    }
    /// As fast as clicks can come, without an animated button's own pause.
    static void ClickThrice(const std::string& name) {
        // The button is looked up once, so all three clicks reach the same one even if the first
        // starts closing its popup.
        const auto button = Observe::ButtonsNamed(name).at(0);
        for (int i = 0; i < 3; ++i)
            button->onClick.Raise();
    }
};

TEST_F(PlayTest, LevelsPastTheEndRepeatTheLaterOnes) {
    Boot();
    LevelDataManager& manager = *LevelDataManager::Instance();
    // The index counts from 0, the level from 1. Past the end, the last 950 levels repeat: index
    // 1000 gives level 51, 1949 level 1000, and 1950 level 51 again. An index below 0 gives the
    // first level.
    for (const auto& [index, level] : {std::pair{999, 1000}, {1000, 51}, {1949, 1000}, {1950, 51}, {-5, 1}})
        EXPECT_EQ(manager.GetLevelDataNew(index)->level, level) << index;
    // A list of ten has no level 51 to go back to, so the level after its end is the first.
    manager.levels.data.resize(10);
    EXPECT_EQ(manager.GetLevelDataNew(10)->level, 1);
}

TEST_F(PlayTest, LevelListThatDoesNotParseLeavesThePreviousOne) {
    Boot();
    // The first record is complete and the second breaks off, so a loader that stored records as
    // it read them would leave level 7 in the list.
    Files::Replace(folder / "LevelDataJson.json", R"([{"level": 7}, {"goals": )", Files::Durability::Cached);
    Assets::UseFolder(folder);
    ExpectError("Cannot load LevelDataJson.json");
    LevelDataManager::Instance()->LoadJsonFile();
    EXPECT_EQ(LevelDataManager::Instance()->GetLevelDataNew(999)->level, 1000);
}

TEST_F(PlayTest, SynchronisationKeepsTheHandOverOnlyUntilTheLevelHasReadIt) {
    Boot();
    // The hand-over is set before the level and read when the level starts. A synchronisation in
    // between must leave it alone; after the one that follows the start, it is no longer active.
    LevelDataManager::Instance()->SetSendingData(true, "Key+Event", {});
    Services::Get<CloudStore>().Synchronize();
    Play("wait 1");
    EXPECT_EQ(LevelDataManager::Instance()->sendedData.eventTaskID, "Key+Event");
    EnterLevel();
    Services::Get<CloudStore>().Synchronize();
    Play("wait 1");
    EXPECT_FALSE(LevelDataManager::Instance()->sendedData.isEventActive);
}

TEST_F(PlayTest, ListedLevelLaysItsGoalObjectsAtTheBottomOrTheTopOfThePileOrThroughIt) {
    // A record without buriedGoals gets a negative value, which stands for goal objects scattered
    // through the pile.
    const auto records =
        ParseRecord<std::vector<LevelDataItem>>(R"([{"level": 1, "buriedGoals": 0.25}, {"level": 2}])");
    EXPECT_EQ(records.at(0).buriedGoals, 0.25f);
    EXPECT_LT(records.at(1).buriedGoals, 0);

    Boot();

    // How many of the twelve goal objects a tap reaches once the pile has settled.
    const auto goalsInReach = [&](float buried) {
        LevelDataItem level = Level({{"Duck", 6}, {"Camera", 6}},
                                    {{"Donut", 30}, {"Suitcase", 30}, {"BeachBall", 30}, {"Apple", 30}, {"Plane", 30}});
        level.buriedGoals = buried;
        EnterLevel(level);
        // Field() gives the objects that a tap can reach, so the count leaves out covered goal
        // objects. Twelve of them lie among 150 others.
        const auto& goals = GameManager::Instance()->questSpawnedObjects;
        return std::ranges::count_if(LevelView::Field(), [&](const LevelView::Target& target) {
            return std::ranges::find(goals, target.item) != goals.end();
        });
    };
    // Here -1 scatters them, 1 puts them at the bottom and 0 on top. At least 11 of 12 must be in
    // reach on top and at most 3 when buried, with the scattered pile strictly between.
    const auto scattered = goalsInReach(-1), buried = goalsInReach(1), onTop = goalsInReach(0);
    EXPECT_GE(onTop, 11);
    EXPECT_GT(onTop, scattered);
    EXPECT_GT(scattered, buried);
    EXPECT_LE(buried, 3);
}

TEST_F(PlayTest, SeededStartsOfEachLevelDrawWhereTheGoalObjectsLieApartFromTheOtherLevels) {
    // Whether a start buries its goal objects: as they fall, they lie lower than the rest of the pile on the mean.
    const auto buried = [] {
        const auto meanHeight = [](const GameManager::Objects& objects) {
            float sum = 0;
            for (const auto& item : objects)
                sum += item->object().Position().y;
            return sum / float(objects.size());
        };
        const GameManager& game = *GameManager::Instance();
        return meanHeight(game.questSpawnedObjects) < meanHeight(game.normalSpawnedObjects);
    };
    // The way to every level draws the same numbers, so that a level's start must not hang on them.
    for (const std::uint64_t seed : {1, 2, 3}) {
        options.application.seed = seed;
        int buriedStarts = 0;
        for (int number = 11; number <= 18; ++number) {
            // With an empty folder and the same seed for each number, the level number is what
            // tells these starts apart.
            std::filesystem::remove_all(options.application.dataFolder);
            std::filesystem::create_directories(options.application.dataFolder);
            Boot(fmt::format(R"({{"Level": {}}})", number));
            LevelDataItem level = Level({{"Duck", 3}}, {{"Donut", 6}, {"Suitcase", 6}});
            level.buriedGoals = 0.5f;
            // At 0.5 a start can go either way. No wait follows, so the heights are read while the
            // pile still falls.
            EnterLevel(level, 0);
            buriedStarts += buried();
            if (number == 11) {
                // Played again in the same run, the level draws a new start.
                const Vec3 first = GameManager::Instance()->questSpawnedObjects.at(0)->object().Position();
                EnterLevel(level, 0);
                EXPECT_NE(GameManager::Instance()->questSpawnedObjects.at(0)->object().Position(), first);
            }
            Kill();
        }
        // Eight levels are started for each seed. If they all drew alike, the count would be 0 or
        // 8; anything from 1 to 7 shows that the draw differs between levels.
        EXPECT_GT(buriedStarts, 0) << "seed " << seed;
        EXPECT_LT(buriedStarts, 8) << "seed " << seed;
    }
}

TEST_F(PlayTest, ObjectsJoinTheirKindAndThreeMerge) {
    Boot();
    EnterLevel(FourKinds(6));
    // The second duck is put next to the first and moves the donut and the suitcase along, so the
    // bar is ordered by kind and not by time. Two ducks take the goal from 6 to 4; the third
    // completes a run, which then leaves the bar.
    TapKinds({"Duck", "Donut", "Suitcase", "Duck"});
    EXPECT_THAT(Bar(), ElementsAre("Duck", "Duck", "Donut", "Suitcase"));
    EXPECT_EQ(Goal("Duck"), 4);
    EXPECT_TRUE(Shows("4"));
    TapKinds({"Duck"}, 1.5);
    EXPECT_THAT(Bar(), ElementsAre("Donut", "Suitcase"));
    Invariants().Check();
}

TEST_F(PlayTest, SeventhObjectThatCompletesARunMakesRoomInAFullBar) {
    Boot();
    EnterLevel(FourKinds());
    TapKinds({"Donut", "Donut", "Suitcase", "Suitcase", "BeachBall", "BeachBall"});
    // Read without a wait, before the merge: all seven places are taken, but three of them form a
    // run. That must not count as a lost level, and after the merge 7 - 3 = 4 objects are left.
    TapKinds({"Donut"}, 0);
    EXPECT_EQ(Bar().size(), 7);
    Play("wait 3");
    EXPECT_THAT(Bar(), ElementsAre("Suitcase", "Suitcase", "BeachBall", "BeachBall"));
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    EXPECT_TRUE(ClockRuns());
    TapKinds({"Duck"});
    EXPECT_THAT(Bar(), ElementsAre("Suitcase", "Suitcase", "BeachBall", "BeachBall", "Duck"));
}

TEST_F(PlayTest, HeldFingerHighlightsAndTheLastHighlightedObjectIsTapped) {
    Boot();
    EnterLevel(Level({{"Duck", 3}}));
    const auto field = LevelView::Field();
    Input::ReportPointerDown(field.at(0).point);
    Play("wait 0.2");
    EXPECT_TRUE(field[0].item->outline->IsEnabled());
    Input::ReportPointerMove(field.at(1).point);
    Play("wait 0.1");
    // The finger lifts at another position than the object's. What counts is the object
    // highlighted last, so the lift still taps the second one.
    Input::ReportPointerUp({3, 500});
    Play("wait 0.2");
    EXPECT_FALSE(field[0].item->outline->IsEnabled());
    EXPECT_THAT(SlotManager::Instance()->placedObjects, ElementsAre(field[1].item));
}

TEST_F(PlayTest, DoubleTapOnAnEventObjectPicksItUpOnceAndTakesNothingBeneath) {
    Boot();
    LevelDataManager::Instance()->SetSendingData(true, "Key+Event", {});
    // There may be none, one or two.
    for (int tries = 0; tries == 0 || (tries < 10 && GameManager::Instance()->eventObjects.empty()); ++tries)
        EnterLevel(Level({{"Duck", 3}}, {{"Donut", 3}}), 1);
    ASSERT_FALSE(GameManager::Instance()->eventObjects.empty());
    const auto key = GameManager::Instance()->eventObjects.front();
    // The key is held 0.6 above a goal object, so a tap that went through it would put that object
    // in the bar.
    key->myParent->SetPosition(FreeGoalObject()->myParent->Position() + Vec3(0, 0.6f, 0));
    key->RigidBodyKinematic(true);
    Play("wait 0.2");
    const Vec2 point = LevelView::PointThatReaches(key->object()).value();
    // The second tap follows at the same point after a quarter of a second, soon enough to count
    // the key twice or to hit what lies beneath.
    for (const double pause : {0.25, 0.6})
        game->Tap(point), game->Wait(pause);
    Play("wait 1");
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_EQ(Player::ins().Event.eventRecentCollectedItem, 1);
}

TEST_F(PlayTest, ObjectInFlightIsNeitherPickedNorCountedAgain) {
    Boot();
    EnterLevel(FourKinds());
    const auto flying = TapKinds({"Duck"}, 0);
    // A second click on an object already in flight. Three goal objects are then asked for and two
    // are given, as the flying one is taken; the goal falls by one and not by two.
    flying->OnClick();
    EXPECT_THAT(GameManager::Instance()->GetRandomCategoryObjects(SearchListType::Quest, 3), testing::SizeIs(2));
    EXPECT_THAT(Bar(), ElementsAre("Duck"));
    EXPECT_EQ(Goal("Duck"), 2);
}

TEST_F(PlayTest, RunThatLosesAMemberBeforeItsMergeCanBeCompletedAgain) {
    Boot();
    EnterLevel(FourKinds());
    TapKinds({"Donut", "Donut"});
    // Throws the third donut back by hand before the merge: the object is sent off and the bar's
    // list is shortened separately. The merge meant for three must then not take the two that are
    // left.
    TapKinds({"Donut"}, 0)->DoSpringJob();
    SlotManager::Instance()->placedObjects.pop_back();
    Play("wait 3.5");
    EXPECT_THAT(Bar(), ElementsAre("Donut", "Donut"));
    TapKinds({"Donut"}, 1.5);
    EXPECT_THAT(Bar(), IsEmpty());
}

TEST_F(PlayTest, WinIsRatedAndPaidByTheTimeLeft) {
    struct Case {
        int level;
        float secondsLeft;
        const char* header;
        int stars;
        int coinsForTime; ///< Beyond a win's own.
    };
    // At level 2, 12.5 seconds pay 12 coins, as the fraction is dropped, while level 1 pays
    // nothing for time. The stars depend on the level as well: 2 seconds left are worth 2 at level
    // 18 but 1 at level 20.
    for (const Case& each :
         {Case{2, 12.5f, "Awesome!", 3, 12}, Case{2, 7, "Well done!", 2, 7}, Case{18, 2, "Well done!", 2, 2},
          Case{20, 2, "That was close!", 1, 2}, Case{1, 50, "Awesome!", 3, 0}}) {
        SCOPED_TRACE(each.level);
        Boot(fmt::format(R"({{"Level": {}}})", each.level));
        EnterLevel(Level({{"Duck", 1}}));
        TimeManager::Instance()->_timeCounter->RemainingDuration = each.secondsLeft;
        FreeGoalObject()->OnClick();
        EXPECT_EQ(Player::ins().Level, each.level + 1);
        Play("until button GoMainMenu");
        EXPECT_TRUE(Shows(each.header));
        Play("press GoMainMenu\nuntil scene MenuScene");
        EXPECT_EQ(Player::ins().Star, each.stars);
        EXPECT_EQ(Coins(), PlayerProperties().coin + WellDonePopup::kWinReward + each.coinsForTime);
        EXPECT_EQ(Lives(), 5);
        Kill();
    }
}

TEST_F(PlayTest, WonLevelOpensOnlyTheWinPopupAndCostsNothing) {
    Boot();
    // With a single duck as the goal, FillBar's last tap both wins the level and fills the bar. A
    // pause and a resumed clock come on top, and still the win popup must be the one open.
    EnterLevel(FourKinds(1));
    FillBar();
    Play("press OpenLeavePopup");
    TimeManager::Instance()->ResumeTime();
    Play("wait 4");
    EXPECT_THAT(Observe::Popups(), ElementsAre("WellDonePopup"));
    EXPECT_FALSE(ClockRuns());
    Play("quit");
    EXPECT_EQ(Lives(), 5);
}

TEST_F(PlayTest, FullBarIsFreedForCoinsOnceAndThePileMovesAgain) {
    Boot(R"({"playerProperties": {"coin": 900}})");
    EnterLevel(FourKinds());
    FillBar();
    Play("until button ThrowObjects");
    EXPECT_FALSE(ClockRuns());
    // Read while the popup is open, as it may be gone after the clicks. Three clicks must take the
    // price once.
    const int price = FindFirst<OutOfSpacePopup>()->outOfSpaceCoin;
    ClickThrice("ThrowObjects");
    Play("wait 3");
    EXPECT_EQ(Coins(), 900 - price);
    // The last three in the bar, two beach balls and the duck, go back to the pile, which puts the
    // duck goal back at 3.
    EXPECT_THAT(Bar(), ElementsAre("Donut", "Donut", "Suitcase", "Suitcase"));
    EXPECT_EQ(Goal("Duck"), 3);
    EXPECT_TRUE(ClockRuns());
    // An object that stayed kinematic would hang in place while the pile moves. Autoplay then
    // shows that the level can still be won.
    for (const auto& target : LevelView::Field())
        EXPECT_FALSE(target.item->rigidBody->isKinematic);
    EXPECT_TRUE(Autoplay(*game));
}

TEST_F(PlayTest, TimeOutSellsThirtySecondsOnce) {
    Boot(R"({"playerProperties": {"coin": 900}})");
    EnterLevel(FourKinds(3, 3));
    Play("until button PayToContinue");
    const int price = FindFirst<TimeOutPopup>()->continueCoin;
    // One sale leaves about 29.3 seconds after the wait below; a second would add another 30 and
    // take the price again.
    ClickThrice("PayToContinue");
    Play("wait 1");
    EXPECT_EQ(Coins(), 900 - price);
    // The clock runs from 0.31 s on.
    EXPECT_NEAR(SecondsLeft(), TimeOutPopup::kExtraSeconds - 0.69, 0.05);
    EXPECT_TRUE(ClockRuns());
    Play("until popup TimeOutPopup");
}

TEST_F(PlayTest, ClockRunsAgainAsSoonAsInputIsBack) {
    struct Case {
        const char* what;
        int duration;
        bool fill;
        std::string stop;
        std::string resume;
    };
    Boot(R"({"playerProperties": {"coin": 900}})");
    for (const auto& [what, duration, fill, stop, resume] :
         std::vector<Case>{{"a paid continue", 3, false, "until popup TimeOutPopup", "press PayToContinue"},
                           {"a freed bar", 100, true, "until popup OutOfSpacePopup", "press ThrowObjects"},
                           {"a pause", 100, false, "press OpenLeavePopup\nuntil popup LeavePopup", "press Close"}}) {
        SCOPED_TRACE(what);
        EnterLevel(FourKinds(3, duration));
        if (fill)
            FillBar();
        Play(stop);
        Play(resume);
        game->WaitUntil("input", LevelView::TakesInput);
        // Until the popup's panel has faded.
        Play("wait 0.25");
        // The clock must move on during the tenth of a second after the tap. In the case of the
        // freed bar, the duck thrown back has made the goal 3 again, so one tap gives 2 in all
        // three cases.
        const float left = SecondsLeft();
        TapKinds({"Duck"}, 0.1);
        EXPECT_LT(SecondsLeft(), left);
        EXPECT_EQ(Goal("Duck"), 2);
    }
}

TEST_F(PlayTest, TheFieldTakesNoTapAfterZeroAndOneLossIsSoldAtATime) {
    struct Case {
        const char* what;
        std::vector<std::string> early;
        std::vector<std::string> lastMoment;
        // In the order in which they must open, each alone and paid for before the next.
        std::vector<std::string> popups;
    };
    Boot(R"({"playerProperties": {"coin": 900}})");
    for (const auto& [what, early, lastMoment, popups] :
         std::vector<Case>{{"nothing under way", {}, {}, {"TimeOutPopup"}},
                           {"a seventh object on its way",
                            {"Donut", "Donut", "Suitcase", "Suitcase", "BeachBall", "BeachBall"},
                            {"Duck"},
                            {"OutOfSpacePopup", "TimeOutPopup"}}}) {
        SCOPED_TRACE(what);
        EnterLevel(FourKinds(3, 6));
        TapKinds(early);
        // The seventh object sets off with less than 0.1 seconds left and is still on its way at
        // 0:00. It fills the bar, so both losses are due, and they must be offered one after the
        // other.
        game->WaitUntil("the last moment", [] { return SecondsLeft() < 0.1f; });
        TapKinds(lastMoment, 0);
        game->WaitUntil("0:00", [] { return SecondsLeft() == 0; });
        const auto bar = Bar();
        TapKinds({"Duck"}, 0.5);
        EXPECT_EQ(Bar(), bar);
        int coins = Coins();
        for (const std::string& popup : popups) {
            Play("wait 2");
            EXPECT_THAT(Observe::Popups(), ElementsAre(popup));
            EXPECT_FALSE(ClockRuns() || LevelView::TakesInput());
            const bool timeOut = popup == "TimeOutPopup";
            coins -= timeOut ? FindFirst<TimeOutPopup>()->continueCoin : FindFirst<OutOfSpacePopup>()->outOfSpaceCoin;
            Play(timeOut ? "press PayToContinue" : "press ThrowObjects");
        }
        Play("wait 1");
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(ClockRuns() && LevelView::TakesInput());
        EXPECT_THAT(Observe::Popups(), IsEmpty());
    }
}

TEST_F(PlayTest, ATimedLevelStandsWhileTheGameIsInTheBackground) {
    Boot();
    EnterLevel(FourKinds(6));
    // Compared for equality below: nothing of the 15 seconds may run on the level's clock.
    for (const char* away : {"away 15", "suspend 15"}) {
        SCOPED_TRACE(away);
        const float left = SecondsLeft();
        Play(away);
        EXPECT_EQ(SecondsLeft(), left);
        TapKinds({"Duck"}, 0.5);
        EXPECT_NEAR(SecondsLeft(), left - 0.53f, 0.05f);
    }
    EXPECT_EQ(Goal("Duck"), 4);
}

TEST_F(PlayTest, PauseJustAfterTheTimeRanOutDoesNotAskForCoinsTwice) {
    Boot(R"({"playerProperties": {"coin": 900}})");
    EnterLevel(FourKinds(3, 3));
    game->WaitUntil("the time to run out", [] { return !ClockRuns(); });
    // The leave popup opens in the gap between the clock's stop and the time-out popup. Closing it
    // must not bring a second time-out popup, which would still be open after the first was paid.
    Play("press OpenLeavePopup\nuntil popup LeavePopup");
    FindFirst<GameSceneHandler>()->CloseCurrentPopup();
    Play("until button PayToContinue");
    ClickThrice("PayToContinue");
    Play("wait 2");
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    EXPECT_TRUE(ClockRuns());
}

TEST_F(PlayTest, FailedLevelSellsNoContinueAndFailsOnce) {
    Boot();
    EnterLevel(FourKinds());
    TapKinds({"Donut", "Donut", "Suitcase", "Suitcase", "BeachBall", "BeachBall"});
    // The seventh object is still in flight, so the out-of-space popup would be due when it lands.
    // The level is failed twice in the meantime, and one fail popup and one lost life must come of
    // it.
    TapKinds({"Duck"}, 0);
    for (int egglet = 0; egglet < 2; ++egglet)
        FindFirst<GameSceneHandler>()->OpenFailPopUp();
    Play("wait 2");
    EXPECT_THAT(Observe::Popups(), ElementsAre("FailPopUp"));
    Play("press GoMainMenu\nuntil scene MenuScene");
    EXPECT_EQ(Lives(), 4);
}

TEST_F(PlayTest, LastGoalThatArrivesDuringTheTimeOutWinsOncePaidFor) {
    Boot();
    EnterLevel(FourKinds(1, 3));
    Play("until popup TimeOutPopup");
    // Clicked directly, since the open popup keeps taps from the field. The goal is met, but the
    // level number stays 2 until the time is paid for.
    FreeGoalObject()->OnClick();
    EXPECT_EQ(Player::ins().Level, 2);
    Play("press PayToContinue\nuntil popup WellDonePopup");
    EXPECT_EQ(Player::ins().Level, 3);
}

TEST_F(PlayTest, EachWayOfLosingCostsOneLife) {
    Boot();
    EnterLevel(FourKinds());
    Play("press OpenLeavePopup\nuntil button GoMainMenu");
    // The exits by button are clicked three times, yet each loss must cost one life: 5 goes to 4
    // here, then to 3 and 2, and quitting a running level leaves 1.
    ClickThrice("GoMainMenu");
    Play("until scene MenuScene\nwait 1");
    EXPECT_EQ(Lives(), 4);

    EnterLevel(FourKinds());
    FillBar();
    Play("until button SpendLife");
    ClickThrice("SpendLife");
    Play("until scene MenuScene\nwait 1");
    EXPECT_EQ(Lives(), 3);

    EnterLevel(FourKinds(3, 3));
    Play("until popup TimeOutPopup\npress OpenFailPopUp\nuntil button RestartGame");
    EXPECT_EQ(Logged("LevelFail"), 1);
    ClickThrice("RestartGame");
    Play("wait 1");
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(ClockRuns());

    Play("quit");
    EXPECT_EQ(Lives(), 1);
}

TEST_F(PlayTest, RetryWithoutALifeLeadsToTheMenu) {
    Boot(R"({"playerProperties": {"live": 0}})");
    EnterLevel(FourKinds(3, 3));
    Play("until popup TimeOutPopup\npress OpenFailPopUp\npress RestartGame\nuntil scene MenuScene");
    EXPECT_EQ(Lives(), 0);
}

TEST_F(PlayTest, TheLastSecondsTickAgainAfterAPauseOrAContinue) {
    struct Case {
        const char* what;
        int duration;
        std::string stop;
        std::string resume;
    };
    Boot(R"({"playerProperties": {"coin": 900}})");
    const auto ticks = [] { return TimeManager::Instance()->_timeCounter->audioSource->IsPlaying(); };
    // The continue gives 30 seconds, and the 22 waited bring the clock back to about 8, inside the
    // last nine in which it must tick.
    for (const auto& [what, duration, stop, resume] :
         std::vector<Case>{{"a pause", 12, "press OpenLeavePopup", "press Close\nwait 0.5"},
                           {"a paid continue", 9, "until popup TimeOutPopup", "press PayToContinue\nwait 22"}}) {
        SCOPED_TRACE(what);
        EnterLevel(FourKinds(3, duration), 0);
        game->WaitUntil("the last seconds", [] { return ClockRuns() && SecondsLeft() < 9; });
        Play("wait 0.1");
        EXPECT_TRUE(ticks());
        Play(stop);
        EXPECT_FALSE(ticks());
        Play(resume);
        EXPECT_TRUE(ClockRuns());
        EXPECT_LT(SecondsLeft(), 9);
        EXPECT_TRUE(ticks());
    }
}

TEST_F(PlayTest, EndOfAFreezeDoesNotStartTheClockUnderAPopup) {
    Boot();
    EnterLevel(FourKinds());
    // The freeze ends after one second, under the popup that stays for three. Its end must not
    // restart a clock that the popup has stopped.
    TimeManager::Instance()->FreezeTime(1, nullptr);
    const float left = SecondsLeft();
    Play("press OpenLeavePopup\nwait 3");
    EXPECT_EQ(SecondsLeft(), left);
    Play("press Close\nwait 1");
    EXPECT_LT(SecondsLeft(), left);
}

TEST_F(PlayTest, CompletedGoalLosesItsCardAndIsNotRestoredByAThrowBack) {
    Boot();
    EnterLevel(Level({{"Duck", 1}, {"Donut", 3}}));
    // The goal of one duck is complete, and then the duck is thrown back by hand and taken off the
    // bar's list. The goal must stay done: its card goes, and three donuts are enough to win.
    TapKinds({"Duck"})->DoSpringJob();
    SlotManager::Instance()->placedObjects.clear();
    Play("wait 2.2");
    EXPECT_THAT(FindAll<QuestContainerUI>(), testing::SizeIs(1));
    TapKinds({"Donut", "Donut", "Donut"});
    EXPECT_TRUE(GameManager::Instance()->IsWon());
}

TEST_F(PlayTest, AtTheWinEveryCardThatIsDoneKeepsItsPlaceWithItsEmblem) {
    Boot();
    EnterLevel(Level({{"Duck", 3}, {"Donut", 3}}));
    TapKinds({"Duck", "Duck", "Duck", "Donut", "Donut"}, 0.2);
    const auto cards = FindAll<QuestContainerUI>();
    ASSERT_THAT(cards, testing::SizeIs(2));
    // A card that is gone gives NAN, which is unequal even to itself, so the comparison fails for
    // a destroyed card just as for a moved one.
    const auto places = [&] {
        std::vector<float> x;
        for (const auto& card : cards)
            x.push_back(card ? card->object().Position().x : NAN);
        return x;
    };
    const auto before = places();
    TapKinds({"Donut"}, 0);
    ASSERT_TRUE(GameManager::Instance()->IsWon());
    // Steps single frames, so a card that moves and returns is caught too. The limit of 600 frames
    // ends the loop if no popup comes.
    for (int frame = 0; frame < 600 && Observe::Popups().empty(); ++frame) {
        game->Frame();
        ASSERT_EQ(places(), before) << "a card went or moved";
    }
    EXPECT_THAT(Observe::Popups(), ElementsAre("WellDonePopup"));
    for (const auto& card : cards) {
        EXPECT_TRUE(card->velloroIcon->IsActive());
        EXPECT_FALSE(card->objectCount->object().IsActive()) << "the emblem stands alone for a goal that is done";
    }
}

TEST_F(PlayTest, DeveloperKeysWorkOnlyWhenEnabled) {
    for (const bool enabled : {false, true}) {
        options.application.developerKeys = enabled;
        Boot();
        // C brings the creatures still to come, W wins.
        LevelDataItem level = FourKinds();
        // Two of id 12 and one of id 15, so C must bring 2 + 1 = 3 at once, where the schedule
        // would bring them one by one.
        level.floorBoosters = {{12, 2}, {15, 1}};
        EnterLevel(level, 0.1);
        Play("key C\nwait 0.1");
        EXPECT_EQ(FindAll<GroundBoosters>().size(), enabled ? 3u : 0u);
        Play("key W");
        EXPECT_EQ(Player::ins().Level, enabled ? 3 : 2);
        Kill();
    }
}

TEST_F(PlayTest, PileAndBarFollowAResizedWindow) {
    options.application.screenSize = {720, 960};
    Boot(R"({"Level": 24})");
    EnterLevel();
    game->Tap(ChooseTap().value());
    Play("wait 1");
    Screen::Get().size = {540, 1200};
    Play("wait 3");
    Invariants().Check();
}

TEST_F(PlayTest, BotKeepsToItsPace) {
    std::map<double, float> used;
    for (const double pace : {0.5, 2.0}) {
        Boot();
        EnterLevel(Level({{"Duck", 6}}, {{"Donut", 3}}, 100), 0);
        EXPECT_TRUE(Autoplay(*game, pace));
        // Subtracting one run from the other cancels what both spend alike, which leaves the
        // spaces between taps: 5 times 1.5 is 7.5 seconds.
        used[pace] = 100 - SecondsLeft();
        Kill();
    }
    // Six taps on the goal objects, with five spaces between them.
    EXPECT_NEAR(used[2.0] - used[0.5], 5 * 1.5, 0.2);
}

TEST_F(PlayTest, BotTakesTheGoalObjectsInReachBeforeItDigs) {
    Boot();
    EnterLevel(Level({{"Duck", 3}}, {{"Donut", 3}, {"Suitcase", 3}}));
    // The third duck is out of sight, so the two in reach cannot finish a run yet.
    const auto field = LevelView::Field();
    std::ranges::find(field, "Duck", [](const auto& target) {
        return target.item->myData.CategoryID;
    })->item->myParent->SetActive(false);
    for (int tap = 0; tap < 2; ++tap) {
        game->Tap(ChooseTap().value());
        Play("wait 1");
    }
    EXPECT_THAT(Bar(), ElementsAre("Duck", "Duck"));
}

TEST_F(PlayTest, BotDigsOnlyWhereItHasSeenGoalObjects) {
    Boot();
    EnterLevel(Level({{"Duck", 3}}, {{"Donut", 3}, {"Suitcase", 3}}));
    const auto field = LevelView::Field();
    const auto first = [&](const std::string& kind) {
        return *std::ranges::find(field, kind, [](const auto& target) { return target.item->myData.CategoryID; });
    };
    for (const std::string kind : {"Donut", "Suitcase"})
        ASSERT_EQ(std::ranges::count(field, kind, [](const auto& target) { return target.item->myData.CategoryID; }),
                  3);
    const LevelView::Target donut = first("Donut");
    const LevelView::Target suitcase = first("Suitcase");
    // The ducks lie under the ground, straight below one object or the other, out of sight.
    std::vector<Ref<ObjectForMatch>> ducks;
    for (const auto& item : GameManager::Instance()->questSpawnedObjects) {
        item->RigidBodyKinematic(true);
        ducks.push_back(item);
    }
    const auto bury = [&](const LevelView::Target& above) {
        for (const auto& duck : ducks)
            duck->myParent->SetPosition(above.item->myParent->Position() * Vec3(1, 0, 1) - Vec3(0, 1.5f, 0));
        Play("wait 0.1");
    };
    const auto kindAt = [](std::optional<Vec2> point) {
        for (const auto& target : LevelView::Field())
            if (point == target.point)
                return target.item->myData.CategoryID;
        return std::string("nothing");
    };

    std::map<std::string, std::string> chosen;
    std::map<std::string, std::string> chosenBySight;
    for (const auto& above : {donut, suitcase}) {
        bury(above);
        Sight sight;
        sight.Look(*game);
        EXPECT_THAT(sight.Goals(), IsEmpty());
        // What a tap reaches shows.
        const auto shown = LevelView::Shown(game->IdentifyModels());
        for (const auto& target : LevelView::Field())
            EXPECT_THAT(shown, testing::Contains(target.item));
        // The ducks are under a donut in one round and under a suitcase in the other. If the
        // choice differed, the bot would be using a position that it cannot have seen.
        chosen[above.item->myData.CategoryID] = kindAt(ChooseTap());
        chosenBySight[above.item->myData.CategoryID] = kindAt(ChooseTap(sight));
    }
    EXPECT_EQ(chosen["Donut"], chosen["Suitcase"]);
    EXPECT_EQ(chosenBySight["Donut"], chosenBySight["Suitcase"]);

    // Seen under the donut, then moved under the suitcase out of sight: it digs where it saw them.
    bury(donut);
    Sight sight;
    // Notes the ducks where they are now, as if they had been seen there. The later look at the
    // game does not find them in their new place, so the old note must stand.
    sight.Look(ducks);
    bury(suitcase);
    sight.Look(*game);
    EXPECT_EQ(ChooseTap(sight), donut.point);
}

/// The bar holds `bar`; of the field, only one duck and two beach balls are left, the rest put out of reach.
struct LastObjectsTest : PlayTest {
    Ref<ObjectForMatch> duck;
    std::vector<Ref<ObjectForMatch>> balls;

    // The taps come before the field is sorted out, so the kept objects are ones that the bar has
    // not taken. The first duck and the first two balls found are kept. The return type must be
    // void for the ASSERT macros.
    void Lay(const std::vector<std::string>& bar) {
        Boot();
        EnterLevel(FourKinds());
        TapKinds(bar);
        Play("wait 1");
        for (const auto& target : LevelView::Field()) {
            const std::string& kind = target.item->myData.CategoryID;
            if (kind == "Duck" && !duck)
                duck = target.item;
            else if (kind == "BeachBall" && balls.size() < 2)
                balls.push_back(target.item);
            else
                target.item->myParent->SetActive(false);
        }
        ASSERT_TRUE(duck);
        ASSERT_EQ(balls.size(), 2u);
    }
};

TEST_F(LastObjectsTest, BotInTheLastPlaceTapsNoEdgeThatThePileSlidesOver) {
    Lay({"Donut", "Donut", "Suitcase", "Suitcase", "Duck", "Duck"});
    // The last duck lies still under a beach ball that slides on over the strip of it that shows, slower than a
    // player sees as moving; the other ball falls far off.
    const Vec3 under(0, 0.4f, 0);
    duck->RigidBodyKinematic(true);
    duck->myParent->SetPosition(under);
    balls[0]->RigidBodyKinematic(true);
    balls[0]->myParent->SetPosition(under + Vec3(0.35f, 1, 0));
    balls[1]->myParent->SetPosition(Vec3(-2, 4, -2));
    Play("wait 0.05");
    balls[0]->RigidBodyKinematic(false);
    balls[0]->rigidBody->SetVelocity(Vec3(-1.2f, 0, 0));
    // The duck's edge that a tap reaches slips under the ball as the finger comes down.
    game->Tap(ChooseTap().value());
    Play("wait 1");
    // The third duck completed its run: 6 + 1 - 3 = 4. A tap that hit the ball would have filled
    // the seventh place without a run and opened the out-of-space popup.
    EXPECT_THAT(Bar(), ElementsAre("Donut", "Donut", "Suitcase", "Suitcase"));
    EXPECT_THAT(Observe::Popups(), IsEmpty());
}

TEST_F(LastObjectsTest, BotWithTwoPlacesLeftPairsAnObjectOnceThePileRests) {
    Lay({"Donut", "Donut", "Suitcase", "Suitcase", "Duck"});
    // With both balls switched off as well, the last duck is the one object that a tap can reach.
    for (const auto& ball : balls)
        ball->myParent->SetActive(false);
    Play("wait 0.1");
    game->WaitUntil("the pile at rest", Physics::Asleep);
    // No run can be finished: waiting shows nothing new, and a second duck lets a third finish one.
    game->Tap(ChooseTap().value());
    Play("wait 1");
    EXPECT_THAT(Bar(), ElementsAre("Donut", "Donut", "Suitcase", "Suitcase", "Duck", "Duck"));
}

struct ListedLevel : LevelTest, testing::WithParamInterface<int> {};

TEST_P(ListedLevel, IsWonByTheBot) {
    Boot(fmt::format(R"({{"Level": {}}})", GetParam()));
    // With no level passed in, the one listed for the profile's number is played.
    EnterLevel(std::nullopt, 0);
    EXPECT_TRUE(Autoplay(*game));
}

INSTANTIATE_TEST_SUITE_P(Sample, ListedLevel, testing::Values(2, 24, 500, 1000), testing::PrintToStringParamName());

TEST_F(PlayTest, MonkeyBreaksNoInvariant) {
    // The coins let the monkey pay for continues, so play can go on after a loss.
    Boot(R"({"Level": 12, "playerProperties": {"coin": 99000}})");
    for (int round = 0; round < 4; ++round) {
        EnterLevel(std::nullopt, 0);
        Play("monkey 15");
    }
}

} // namespace

namespace {

TEST_F(LevelTest, TheBackKeyClosesTheTopmostPopupOrPausesTheLevel) {
    Boot();
    const struct {
        const char* opens;
        std::vector<std::string> left; ///< Popups open after the key.
    } cases[] = {
        {"press OnSettingsButtonPressed", {}},
        // The settings come back after a screen that they opened, as after its close button.
        {"press OnSettingsButtonPressed\nwait 0.6\npress OnEditProfileButtonClick", {"UISettingsPopup"}},
        {"press OnSettingsButtonPressed\nwait 0.6\npress OnLocalizationButtonClick", {"UISettingsPopup"}},
        {"press OnLeaderBoardButtonPressed", {}},
        // Its close button first warns.
        {"press OnNewYorkButtonPressed", {"UINewYorkPopup"}},
        {"press OnNewYorkButtonPressed\nwait 0.8\nkey Escape", {}},
    };
    for (const auto& [opens, left] : cases) {
        SCOPED_TRACE(opens);
        Play(fmt::format("{}\nwait 0.8", opens));
        // A popup must be open before the key is pressed, or an empty list afterwards would prove
        // nothing.
        const auto before = Observe::Popups();
        ASSERT_FALSE(before.empty());
        Play("key Escape\nwait 0.8");
        EXPECT_EQ(Observe::Popups(), left);
        Scenes::Load("MenuScene");
        Play("until button OnPlayButtonPressed\nwait 1");
    }

    // A name being typed takes the key for itself.
    Play("press OnSettingsButtonPressed\nwait 0.6\npress OnEditProfileButtonClick\nwait 1\npress OnEditButtonClicked");
    Play("type X\nkey Escape\nwait 0.8");
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIEditProfilePopup"));
    Scenes::Load("MenuScene");

    EnterLevel(Level({{"Duck", 3}}));
    ASSERT_TRUE(ClockRuns());
    // With no popup open, the key pauses: the leave popup opens and the clock stops. Pressed
    // again, it closes that popup and the clock runs on.
    Play("key Escape\nwait 0.8");
    EXPECT_THAT(Observe::Popups(), ElementsAre("LeavePopup"));
    EXPECT_FALSE(ClockRuns());
    Play("key Escape\nwait 0.8");
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    EXPECT_TRUE(ClockRuns());
}

} // namespace
