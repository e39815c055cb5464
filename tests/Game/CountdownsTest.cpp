/*
 * Checks that countdowns stay right when the game is closed, suspended, run with a changed clock
 * or unable to write its file. The wait for the next life is kept as a due moment in the settings,
 * while the other countdowns are kept with their remaining seconds and a date in Trackables.json.
 * A test prepares these files, starts the game, ends it with Kill, which can also move the clock
 * by some seconds, and starts it again on the same data.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Event/EventManager.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Support/Fixtures.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

struct CountdownsTest : GameTest {
    static int Lives() { return Player::ins().playerProperties.live; }
    static LivesSystem& LivesOfGame() { return *KestraneManager::instance->livesSystem; }
    static TimeTracker& Tracker() { return *TimeTracker::Instance(); }
    static int Left(const std::string& id) { return Tracker().GetTrackable(id)->RemainingSeconds; }

    /// 0 when no life is awaited.
    static int SecondsToNextLife() {
        int left = 0;
        // Declared after left and so destroyed before it: the subscription, whose callback writes
        // to that local, ends first. The value is there at once because subscribing reports the
        // current state.
        const Span asking;
        LivesOfGame().Subscribe(asking, [&left](int seconds, int) { left = seconds; }, [](int) {});
        return left;
    }

    // Doubled braces give the JSON braces, and the plain pair in the middle takes the number.
    void GivenLives(int lives) { GivenProfile(fmt::format(R"({{"playerProperties": {{"live": {}}}}})", lives)); }
    void StartUntilDataAreReady() {
        Start();
        Play("wait 0.2");
    }
    void StartIntoMenu() {
        Start();
        Play("until scene MenuScene\nwait 3");
    }
};

} // namespace

TEST_F(CountdownsTest, LivesThatFellDueWhileClosedAreCreditedOnce) {
    struct Case {
        int away, lives, left;
    };
    const int life = Configuration().timeToNextLife;
    // Each case begins with 3 lives and loses one, so 2 are left and a full wait begins. Two waits
    // and 200 s away give 2 + 2 = 4 lives, with 200 s of the next wait used up. At 5 lives nothing
    // is awaited, however long the absence. A clock set back by 90000 s gives no life and no wait
    // longer than a full one.
    for (const auto [away, lives, left] : {Case{100, 2, life - 100},
                                           {life, 3, life},
                                           {2 * life + 200, 4, life - 200},
                                           {3 * life + 200, 5, 0},
                                           {900'000'000, 5, 0},
                                           {-90000, 2, life}}) {
        SCOPED_TRACE(away);
        GivenLives(3);
        // Clears the due moment left by the case before.
        WriteFile("settings.json", "{}");
        StartUntilDataAreReady();
        LivesOfGame().RemoveLife();
        Kill(away);
        // The second launch follows with no time added, so lives credited again would show here.
        for (int launch = 0; launch < 2; ++launch) {
            StartUntilDataAreReady();
            EXPECT_EQ(Lives(), lives);
            EXPECT_NEAR(SecondsToNextLife(), left, 2);
            Kill();
        }
    }
}

TEST_F(CountdownsTest, DueMomentIsReadInItsStoredFormAndAnUnreadableOneStartsACountdown) {
    // The first is 2026-01-31T12:01:30.8Z.
    const int life = Configuration().timeToNextLife;
    // The test clock starts near 12:00:00, so the first is due in about 90 s. The other two cannot
    // be read and must lead to a full wait.
    for (const auto& [stored, left] : {std::pair{"-8584317459946775808", 90}, {"soon", life}, {"", life}}) {
        GivenLives(2);
        WriteFile("settings.json", fmt::format(R"({{"next_life_time": "{}"}})", stored));
        StartUntilDataAreReady();
        EXPECT_EQ(SecondsToNextLife(), left) << stored;
        // An unreadable value must also be replaced by one in the stored form, or the wait would
        // begin anew at each launch.
        EXPECT_THAT(StoredSettings::GetString("next_life_time"), testing::StartsWith("-8584317"));
        Kill();
    }
}

TEST_F(CountdownsTest, LivesBarCountsDownToFullButNotWhileSuspended) {
    GivenLives(4);
    StartIntoMenu();
    LivesOfGame().StartCountdown(3);
    // The suspension is far longer than the 3 s left, yet no life may come of it and the bar must
    // still show 3 s.
    Play("suspend 5000");
    EXPECT_TRUE(Shows("00:03"));
    EXPECT_EQ(Lives(), 4);
    Play("wait 3.1");
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Shows("FULL"));
    // With full lives there is nothing to buy.
    EXPECT_FALSE(FindFirst<BuyLivesBar>()->moreButton->IsActive());
}

TEST_F(CountdownsTest, QuittingCostsALifeOnlyInALevel) {
    GivenProfile();
    StartIntoMenu();
    // Quitting in the menu comes first as the counter-check: the 5 lives must still be there after
    // the next start.
    Play("quit");
    Kill();
    StartIntoMenu();
    EXPECT_EQ(Lives(), 5);
    Scenes::Load("GameScene");
    Play("wait 0.1\nquit");
    Kill();
    StartUntilDataAreReady();
    EXPECT_EQ(Lives(), 4);
}

TEST_F(CountdownsTest, CountdownRunsWhileClosedAndSuspendedThenEndsOnceAndLeavesTheFile) {
    GivenProfile();
    // Three notations of the same moment, 40 s before the test clock starts. 100 - 40 leaves 60,
    // and the first tick makes it 59. A date that cannot be read takes nothing off, so just the
    // tick counts: 99.
    WriteFile("Trackables.json", R"({"Trackables": [
        {"Id": "cake", "RemainingSeconds": 100, "LastSavedDate": "2026-01-31T11:59:20Z"},
        {"Id": "us", "RemainingSeconds": 100, "LastSavedDate": "1/31/2026 11:59:20 AM"},
        {"Id": "de", "RemainingSeconds": 100, "LastSavedDate": "31.01.2026 11:59:20"},
        {"Id": "undated", "RemainingSeconds": 100, "LastSavedDate": "yesterday"}]})");
    Start();
    EXPECT_THAT((std::array{Left("cake"), Left("us"), Left("de"), Left("undated")}),
                testing::ElementsAre(59, 59, 59, 99));
    // 59 - 20 leaves 39, and the tick at the start makes it 38.
    Kill(20);
    Start();
    EXPECT_EQ(Left("cake"), 38);
    Play("suspend 34");
    // An id that is already tracked keeps its time. The 500 s must not replace what is left of 38
    // after 34 s of suspension.
    Tracker().StartTracking("cake", 500);
    EXPECT_EQ(Left("cake"), 3);

    int ends = 0;
    Tracker().GetTrackable("cake")->OnEnd.Subscribe(Tracker(), [&ends](Trackable&) { ++ends; });
    Play("wait 2.5");
    EXPECT_EQ(ends, 0);
    // Goes on for 2.5 s past the end, so that a second call would be counted.
    Play("wait 3");
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(ReadFile("Trackables.json"), testing::AllOf(Not(HasSubstr("cake")), HasSubstr("undated")));
}

TEST_F(CountdownsTest, TickingOutlastsFailedWrites) {
    GivenProfile();
    Start();
    ExpectError("Trackables.json");
    // Every write of the file fails for a while.
    FailStepsOn("Trackables.json.tmp");
    // One day, one hour, one minute and four seconds: 86400 + 3600 + 60 + 4.
    Tracker().StartTracking("cake", 90064);
    Play("wait 2.5");
    // Lets writes succeed again. The tick within the next second must bring the file up to date.
    Files::WatchSteps({});
    Play("wait 1");
    // Three ticks in 3.5 s, two of them while writing failed: 90064 - 3 = 90061.
    EXPECT_THAT(ReadFile("Trackables.json"), HasSubstr("90061"));
    EXPECT_EQ(Tracker().GetTrackable("cake")->GetRemainingTimeFormatted(), "1d 1h 1m 1s ");
    // This form leaves out the whole day and shows the rest.
    EXPECT_EQ(Tracker().GetTrackable("cake")->GetRemainingTimeDaily(), "01:01:01");
}

TEST_F(CountdownsTest, APassOfTheTicksWritesAllItsCountdownsAtOnceAndTheNextMakesGoodAFailedOne) {
    GivenProfile();
    StartIntoMenu();
    Tracker().StartTracking("cake", 1000);
    Tracker().StartTracking("pie", 2000);
    Play("wait 1");
    const auto written = [this] {
        std::map<std::string, int> left;
        const Json file = ParseJson(ReadFile("Trackables.json"));
        for (const Json& entry : file["Trackables"])
            left[entry["Id"].get<std::string>()] = entry["RemainingSeconds"].get<int>();
        // Both ids must be in the file, as at throws for a missing key.
        return std::pair(left.at("cake"), left.at("pie"));
    };
    std::vector<std::string> steps;
    Files::WatchSteps([&](const char* step, const Files::Path& path) {
        if (path.filename().string().starts_with("Trackables.json"))
            steps.push_back(step);
    });
    Play("wait 1");
    // One pass over two countdowns makes a single file, written beside the old one and then
    // renamed over it.
    EXPECT_THAT(steps, testing::ElementsAre("create", "write", "rename"));
    EXPECT_EQ(written(), std::pair(Left("cake"), Left("pie")));

    ExpectError("Trackables.json");
    for (const std::string failing : {"create", "write", "rename"}) {
        SCOPED_TRACE(failing);
        const std::pair before = written();
        bool failed = false;
        Files::WatchSteps([&](const char* step, const Files::Path& path) {
            // Fails just the first time the chosen step comes up, since exchange returns true from
            // then on. The next pass can therefore succeed.
            if (path.filename().string().starts_with("Trackables.json") && step == failing &&
                !std::exchange(failed, true))
                throw std::system_error(EIO, std::generic_category(), fmt::format("Cannot {} {}", step, path.string()));
        });
        Play("wait 1");
        ASSERT_TRUE(failed);
        // Whichever step fails, the old file must remain whole.
        EXPECT_EQ(written(), before);
        Play("wait 1");
        EXPECT_EQ(written(), std::pair(Left("cake"), Left("pie")));
        // The countdown ticked during the failed pass too, so two seconds are gone and not one.
        EXPECT_EQ(Left("cake"), before.first - 2);
    }
    Files::WatchSteps({});
}

TEST_F(CountdownsTest, UnlimitedLivesAddUpSurviveARestartAndGiveTheBarBack) {
    GivenLives(1);
    StartIntoMenu();
    EndlessLife::Instance()->AddEndlessTime(100);
    // Taken with one refresh running. Adding time and initializing again must replace it and not
    // start another.
    const std::size_t tasks = Tasks::LiveCount();
    EndlessLife::Instance()->AddEndlessTime(359900);
    EndlessLife::Instance()->Initialize();
    // 100 + 359900 = 360000 s, which is 100 hours: they must not roll over into days.
    EXPECT_EQ(FindFirst<BuyLivesBar>()->endlessTimeText->GetText(), "100:00:00");
    EXPECT_FALSE(FindFirst<BuyLivesBar>()->moreButton->IsActive());
    // Gives replaced tasks the time to end before they are counted.
    Play("wait 0.05");
    EXPECT_LE(Tasks::LiveCount(), tasks) << "Refreshes pile up";

    Kill(359990);
    StartIntoMenu();
    const auto bar = FindFirst<BuyLivesBar>();
    EXPECT_TRUE(EndlessLife::Instance()->_isEventActive);
    // Of 360000 s the absence leaves 10, and reaching the menu and waiting there uses up about 5
    // more.
    EXPECT_NEAR(EndlessLife::Instance()->_remainingTime, 5, 1);
    EXPECT_EQ(bar->endlessGO->alpha, 1);
    Play("wait 8");
    EXPECT_FALSE(EndlessLife::Instance()->_isEventActive);
    EXPECT_EQ(bar->endlessGO->alpha, 0);
    EXPECT_EQ(bar->lifeTextGO->alpha, 1);
}

TEST_F(CountdownsTest, AClockSetBackLengthensNoCountdown) {
    // With a single life the next one is awaited, so that countdown is present as well.
    GivenProfile(R"({"Level": 42, "playerProperties": {"live": 1}})");
    StartIntoMenu();
    EndlessLife::Instance()->AddEndlessTime(7200);
    Play("wait 2");
    // Unlimited lives, both offers, the event and the next life.
    const auto countdowns = [this] {
        std::map<std::string, int> left{{"event", EventManager::Instance()->totalSeconds},
                                        {"life", SecondsToNextLife()}};
        const Json file = ParseJson(ReadFile("Trackables.json"));
        for (const Json& entry : file["Trackables"])
            left[entry["Id"].get<std::string>()] = entry["RemainingSeconds"].get<int>();
        return left;
    };
    const auto before = countdowns();
    ASSERT_EQ(before.size(), 5u);
    // Ten years and one hour back. A countdown reckoned from the plain difference of the dates
    // would grow by as much.
    for (const double away : {-10 * 365.25 * 86400, -3600.0}) {
        SCOPED_TRACE(away);
        Kill(away);
        StartIntoMenu();
        Play("wait 2");
        for (const auto& [id, left] : countdowns()) {
            EXPECT_LE(left, before.at(id)) << id;
            // Nor may a countdown be dropped because its date lies in the future.
            EXPECT_GT(left, 0) << id;
        }
        EXPECT_LE(EndlessLife::Instance()->_remainingTime, 7200);
    }
}

TEST_F(CountdownsTest, BoughtTimeIsSyncedBeforeAndAfterItsRenameAndTicksAreNot) {
    GivenLives(1);
    StartIntoMenu();
    std::vector<std::string> steps;
    Files::WatchSteps([&](const char* step, const Files::Path& path) {
        steps.push_back(fmt::format("{} {}", step, path.filename().string()));
    });
    EndlessLife::Instance()->AddEndlessTime(3600);
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on an empty file. The folder is synced afterwards so that the rename itself lasts.
    EXPECT_THAT(steps, testing::ElementsAre("create Trackables.json.tmp", "write Trackables.json.tmp",
                                            "sync Trackables.json.tmp", "rename Trackables.json", "sync data"));
    steps.clear();
    Play("wait 1");
    Files::WatchSteps({});
    EXPECT_THAT(steps, Contains(HasSubstr("rename Trackables.json")));
    // A lost tick costs a second or so, so the write made at each pass goes without a sync.
    EXPECT_THAT(steps, Not(Contains(HasSubstr("sync"))));
}

TEST_F(CountdownsTest, AnEmptyOrDamagedFileIsSetAsideAndTheCountdownsGoOn) {
    ExpectError("Cannot read");
    // What a power cut may leave of a write that was not synced.
    for (const std::string& text : {std::string(), std::string("{\"Trackab"), std::string(64, '\0')}) {
        SCOPED_TRACE(text.size());
        GivenProfile();
        WriteFile("Trackables.json", text);
        StartIntoMenu();
        // The damaged text is kept unchanged under another name, while a new file takes its place.
        EXPECT_EQ(Files::Read(options.application.dataFolder / "Trackables.json.bad"), text);
        EXPECT_THAT(ReadFile("Trackables.json"), HasSubstr("RemainingSeconds"));
        Kill();
        // Removed so that the next round cannot pass on the copy of this one.
        std::filesystem::remove(options.application.dataFolder / "Trackables.json.bad");
    }
}
