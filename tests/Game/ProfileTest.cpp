/*
 * Checks that a player's progress survives kills, a full disk, damaged files and a cloud copy that
 * disagrees with the file. The tests work on real files: they put a state on disk, change the
 * profile or start the game, then parse the file again to see what was kept. SavingTest works on
 * the profile directly, while StartUpTest also starts the whole game and plays it into a scene.
 * Player::ins() is one profile shared by the whole process, so a test calls Restart or Kill before
 * it expects a file to be read afresh. The data, asset and cloud folders are taken from `options`,
 * which have to be set before the start that should use them.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Storage/Json.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/TransitionManager.h"
#include "Game/Utility/CloudSaveHelper.h"
#include "Game/Utility/Developer/SaveTest.h"
#include "Game/Utility/Developer/UtilitiesMenu.h"
#include "Support/Fixtures.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

// Not profiles: a level is what every saved profile has.
const std::vector<std::string> kNotProfiles{
    "", R"({"Level": 7, "Sett)", R"({"Level": "seven", "Trackables": 3})", "{\"Level\": \"\xFF\xFE\"}", "[1]", "{}"};

struct SavingTest : EngineTest {
    // Parsed from disk on each call, so a change that was made in memory but not saved shows up as
    // a difference from Player::ins().
    Player Saved() const { return ParseRecord<Player>(ReadFile("saveData.json")); }
};

struct StartUpTest : GameTest {
    Player Saved() const { return ParseRecord<Player>(ReadFile("saveData.json")); }
    // Sets the option and creates the folder in one go. The folder has to exist before a test can
    // put a cloud copy into it.
    void UseCloud() { std::filesystem::create_directories(options.services.cloudFolder = folder / "cloud"); }
    Files::Path CloudCopy() const { return folder / "cloud" / "PLAYER_DATA_JSON"; }
    // What the start throws passes through to the caller, which the tests of refused starts rely
    // on.
    void StartInto(const std::string& scene) {
        Start();
        Play("until scene " + scene);
    }
};

/// Runs `work` in a copy of the process that is killed on its `stop`th way into or out of a system call.
/// False if it got to its end first.
bool KilledDuring(void (*work)(), int stop) {
    // The child has the parent's memory as it was at the fork, so `work` acts on the profile
    // already loaded, and what it changes there never reaches the parent. Only what it writes to
    // disk does.
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot fork");
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(1);
        // Stops the child before `work` begins, so that the parent can take over. This is the
        // first stop the loop below sees, so a `stop` of 0 kills the child before it has done
        // anything.
        raise(SIGSTOP);
        work();
        // Leaves at once, without running the exit handlers or flushing the buffers that were
        // copied from the parent.
        _exit(0);
    }
    int status = 0;
    // Each turn handles one stop. With `stop` at 2, the child is resumed from its SIGSTOP and from
    // its way into the first system call, and killed on the way out of that call. After the kill,
    // waitpid reports a child that is no longer stopped, which ends the loop.
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status))
        stop-- > 0 ? ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) : kill(child, SIGKILL);
    return WIFSIGNALED(status);
}

} // namespace

TEST_F(SavingTest, FirstUseWritesEveryKeyInOrderAndRunsOnce) {
    const PlayerSettings settings = Player::ins().Settings;
    EXPECT_THAT(settings.Name, testing::MatchesRegex("Guest [1-9][0-9]{3}"));
    // There are two coin counts, `Coin` and the `coin` of playerProperties. The tests here use the
    // latter, which begins at 300.
    Json expected = ParseJson(R"({
        "Chests": {
            "levelChest": {"currentReqLevel": 10, "requiredStepToIncrease": 2, "stepIncreaseAmount": 5, "toAdd": 10},
            "starChest": {"currentReqStar": 5, "toAddSingle": 10, "toAddDouble": 15, "currentStep": 1}},
        "Event": {"eventCurrentLevel": 1, "eventCurrentCollectedItemCount": 0, "eventRecentCollectedItem": 0,
                  "savedSeconds": 0, "lastSaveTime": "", "claimedData": "000000000000000"},
        "MiniGame": {"currentReqLevel": 5, "requiredStepToIncrease": 3, "stepIncreaseAmount": 5, "toAdd": 5},
        "playerProperties": {"coin": 300, "live": 5, "maxLife": 5, "lifeItemSave": "", "dutyFreeItemSave": "00",
                             "weeklyScore": 0, "chestLastGive": 1, "chestLastGive2": 0},
        "Settings": {"Name": "", "SoundValue": 1, "MusicValue": 1, "VibrationStatus": 1, "PianoValue": 1,
                     "Avatar": 0, "Language": "EN", "Country": "US"},
        "Store": {"AdDisabled": false, "StarterKit": false, "BuyedItems": [], "Subscription": false,
                  "SubscriptionCheckGift": false},
        "Tokens": {"superLightningToken": 0, "extraTimeToken": 0, "laserToken": 0, "magnetToken": 0, "undoToken": 0,
                   "shuffleToken": 0, "freezeTimeToken": 0, "burrowToken": 0},
        "Star": 0, "Coin": 10000, "Score": 0, "Level": 1, "FirstRuns": ["startup"], "Version": "", "FirstRun": true,
        "FirstStorePayment": false, "TutorialCompleted": false, "Policy": false, "Rate": false})");
    // Name and avatar are taken from the live profile, as the guest number differs between runs.
    // The comparison is then one of whole texts, so layout counts as well as values.
    expected["Settings"]["Name"] = settings.Name;
    expected["Settings"]["Avatar"] = settings.Avatar;
    EXPECT_EQ(ReadFile("saveData.json"), WriteJson(expected, true));

    Player::ins().AddLevel(4);
    Restart();
    EXPECT_EQ(Player::ins().Level, 5);
    EXPECT_EQ(Logged("FirstRun"), 1);
}

TEST_F(SavingTest, ProcessKilledAtAnyPointOfASaveLeavesTheOldProfileOrTheNew) {
    Player::ins().playerProperties.SetCoin(111);
    const std::string old = ReadFile("saveData.json");
    std::set<int> outcomes;
    // Tries one stop later each time until the child gets to its end, so the kills cover the save
    // from before its first system call to after its last.
    for (int stop = 0; KilledDuring([] { Player::ins().playerProperties.SetCoin(222); }, stop); ++stop) {
        Restart();
        outcomes.insert(Player::ins().playerProperties.coin);
        // Puts the old profile back, or the first save that went through would make all later
        // outcomes 222.
        WriteFile("saveData.json", old);
    }
    // Both values must occur and no other: a file torn by the kill would make the game start
    // afresh and add 300. If tracing is refused, the child exits at once and the set stays empty.
    EXPECT_THAT(outcomes, testing::ElementsAre(111, 222)) << "This test needs to be allowed to trace its child";
}

TEST_F(SavingTest, FullDiskKeepsTheOldFileAndTheNextSaveCatchesUp) {
    Player::ins().playerProperties.SetCoin(111);
    ExpectError("Failed to save data: ");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // 500 bytes are too few for the profile. The hard limit stays as it was, since a process
    // without privileges could not raise it again.
    const rlimit tight{500, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report. It has to be set before the limit and
    // restored after it.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Player::ins().playerProperties.SetCoin(222);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Saved().playerProperties.coin, 111);
    // Adds a star and no coins, yet the 222 from the failed save reaches the file too, since a
    // save writes the whole profile from memory.
    Player::ins().AddStar(1);
    EXPECT_EQ(Saved().playerProperties.coin, 222);
}

TEST_F(SavingTest, OperationsStopAtTheirLimits) {
    Player& player = Player::ins();
    // 1 plus the largest int would overflow, so the level stays at 1. The coins below, 300 plus
    // the same amount, go up to the largest int instead.
    player.AddLevel(kLargest);
    EXPECT_TRUE(player.AddStar(2));
    // Would leave -1 stars, so it is refused and the 2 stay.
    EXPECT_FALSE(player.AddStar(-3));
    player.playerProperties.AddCoin(kLargest);
    player.playerProperties.SetHealth(7);
    player.Tokens.AddTokenViaID(3, 2);
    player.Tokens.AddTokenViaID(4, 3);
    player.Tokens.AddTokenViaID(8, 9);
    player.Tokens.UseMagnetToken(5);
    player.Tokens.AddLaserToken(kLargest);
    player.Tokens.AddLaserToken(1);

    const Player saved = Saved();
    EXPECT_EQ(saved.Level, 1);
    EXPECT_EQ(saved.Star, 2);
    EXPECT_EQ(saved.playerProperties.coin, kLargest);
    EXPECT_EQ(saved.playerProperties.live, 5);
    // Comparing whole records also checks that the tokens not named here are 0. The 2 undo tokens
    // come from the ID 3 above.
    EXPECT_EQ(WriteRecord(saved.Tokens, false),
              WriteRecord(PlayerTokens{.laserToken = kLargest, .undoToken = 2}, false));
}

TEST_F(SavingTest, SchedulesGrowInSteps) {
    PlayerChests& chests = Player::ins().Chests;
    // The level chest starts at 10 and its step grows by 5 after every second increase: +10, +10,
    // +15, +15, +20. The star chest starts at 5 and takes steps of 10 and 15 in turn: 15, 30, 40,
    // 55, 65.
    for (const auto [level, stars] : {std::pair{20, 15}, {30, 30}, {45, 40}, {60, 55}, {80, 65}}) {
        chests.levelChest.UpdateRequiredLevelCount();
        chests.starChest.UpdateRequiredStarCount();
        EXPECT_EQ(Saved().Chests.levelChest.currentReqLevel, level);
        EXPECT_EQ(Saved().Chests.starChest.currentReqStar, stars);
    }
}

TEST_F(SavingTest, DevelopersEditTheProfileAndDeleteOnlyJsonFiles) {
    auto& inspector = NewObject("Inspector").Add<SaveTest>();
    inspector.GetData();
    inspector.level = inspector.star = 40;
    inspector.SaveChanges();
    EXPECT_EQ(Saved().Level, 40);
    EXPECT_EQ(Saved().Star, 0);
    EXPECT_EQ(Saved().playerProperties.coin, 300);

    // The name contains ".json" but does not end in it, so the deletion must pass it by.
    WriteFile("saveData.json.bad", "kept");
    UtilitiesMenu::DeleteAllJsonFiles();
    EXPECT_EQ(ReadFile("saveData.json"), "");
    EXPECT_EQ(ReadFile("saveData.json.bad"), "kept");
}

TEST_F(StartUpTest, FilesThatDoNotParseAreSetAsideEachUnderItsOwnNameAndTheGameStartsAfresh) {
    ExpectError("Failed to load data: ");
    AllowError("Cannot read");
    // The first is cut off in the middle. The other two are well-formed JSON, but not objects, and
    // must be treated the same way.
    const std::vector<std::string> texts{R"({"Level": 7, "Sett)", "[1]", R"("Level")"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        for (const char* file : {"saveData.json", "Trackables.json", "settings.json", "pendingPurchases.json"})
            WriteFile(file, texts[i]);
        StartInto("GameSceneTutorial");
        // Looks at the files of all rounds so far, so a later one that replaced an earlier one is
        // noticed. The names run saveData.json.bad, saveData.json.2.bad, saveData.json.3.bad.
        for (std::size_t kept = 0; kept <= i; ++kept)
            EXPECT_EQ(ReadFile(kept == 0 ? "saveData.json.bad" : fmt::format("saveData.json.{}.bad", kept + 1)),
                      texts[kept]);
        EXPECT_EQ(Saved().Level, 1);
        Kill();
    }
}

TEST_F(StartUpTest, AnOddProfileKeepsItsProgressAndLosesOnlyTheValuesThatDoNotFit) {
    // Each is merged into a profile at level 30, or replaces a text in it.
    const std::vector<std::pair<std::string, std::string>> oddities{
        {R"({"Rate": "yes"})", ""},
        {R"({"FirstRuns": []})", ""},
        {R"({"FirstRuns": null})", ""},
        {R"({"FirstRuns": "startup"})", ""},
        {R"({"Star": 1e30, "Tokens": {"undoToken": "many"}})", ""},
        {R"({"Settings": {"Avatar": [3], "Country": 49}})", ""},
        {"{}", "\"Tester\""},
        {"{}", "\"US\""},
    };
    for (const auto& [changes, spoilt] : oddities) {
        SCOPED_TRACE(changes + spoilt);
        GivenProfile(R"({"Level": 30, "Star": 70, "Rate": true, "Tokens": {"undoToken": 4},
                         "Settings": {"Avatar": 7}})");
        Json profile = ParseJson(ReadFile("saveData.json"));
        // A merge patch goes into nested objects, replaces lists as a whole and removes a key
        // whose new value is null, so the third oddity leaves no FirstRuns at all.
        profile.merge_patch(ParseJson(changes));
        std::string text = WriteJson(profile, true);
        // Goes into the finished text, after the JSON writer. The byte C3 opens a two-byte UTF-8
        // character that "(" cannot complete, so the string is not valid UTF-8.
        if (!spoilt.empty())
            text.replace(text.find(spoilt), spoilt.size(), "\"\xC3(\"");
        WriteFile("saveData.json", text);
        StartInto("MenuScene");
        // Only the warning of a misfit names the list.
        EXPECT_EQ(Logged("FirstRun") - Logged("FirstRuns") + Logged("Failed to load"), 0);
        EXPECT_FALSE(std::filesystem::exists(Files::DataPath("saveData.json.bad")));
        const Player& player = Player::ins();
        // Searches the text of the patch and minds the case, so the value "startup" does not count
        // as spoiling Star.
        const auto spoils = [&](const char* key) { return changes.find(key) != std::string::npos; };
        EXPECT_EQ(player.Level, 30);
        EXPECT_EQ(player.Star, spoils("Star") ? 0 : 70);
        EXPECT_EQ(player.Rate, !spoils("Rate"));
        EXPECT_EQ(player.Tokens.undoToken, spoils("undoToken") ? 0 : 4);
        EXPECT_EQ(player.Settings.Avatar, spoils("Avatar") ? 0 : 7);
        EXPECT_EQ(player.Settings.Name, spoilt == "\"Tester\"" ? "" : "Tester");
        // A country that does not fit becomes empty, and not the "US" of a new profile.
        EXPECT_EQ(player.Settings.Country, spoils("Country") || spoilt == "\"US\"" ? "" : "US");
        EXPECT_THAT(player.FirstRuns, testing::Contains("startup"));
        // Saves once more, to show that nothing left over from the odd values keeps the profile
        // from being written.
        Player::Save();
        EXPECT_EQ(Saved().Level, 30);
        Kill();
    }
}

TEST_F(StartUpTest, AHostileSavedFileIsSetAsideOrEndsTheStartButIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    enum class Outcome { SetAside, Refused };
    struct Case {
        const char* kind;
        std::function<void(const Files::Path&)> make;
        Outcome outcome;
    };
    // Opening a pipe to read normally waits for a writer, so a careless load would hang. The large
    // file is two bytes over the limit. The folder has something in it, so a plain remove cannot
    // delete it, and the link points to itself, so it cannot be opened.
    const std::vector<Case> cases{
        {"pipe", [](const Files::Path& path) { mkfifo(path.c_str(), 0600); }, Outcome::SetAside},
        {"too large",
         [](const Files::Path& path) {
             Files::Replace(path, "[" + std::string(Files::kLargestSaved, ' ') + "]", Files::Durability::Cached);
         },
         Outcome::SetAside},
        {"folder", [](const Files::Path& path) { fs::create_directories(path / "inside"); }, Outcome::Refused},
        {"looping link", [](const Files::Path& path) { fs::create_symlink(path.filename(), path); }, Outcome::Refused},
    };
    AllowError("Cannot read");
    AllowError("Failed to load data");
    AllowError("Exception in");
    for (const char* file :
         {"saveData.json", "Trackables.json", "settings.json", "grantedPurchases.json", "leaderboardSave.json"})
        for (const auto& [kind, make, outcome] : cases) {
            SCOPED_TRACE(fmt::format("{} as a {}", file, kind));
            // Also clears away the .bad files of the case before, which would spoil the checks for
            // them below.
            for (const auto& entry : fs::directory_iterator(options.application.dataFolder))
                fs::remove_all(entry.path());
            GivenProfile(R"({"Level": 30})");
            // Else the boards of an older version are deleted unread.
            WriteFile("settings.json", R"({"LDR_CLEAN": 1})");
            const std::string saved = ReadFile("saveData.json");
            const Files::Path path = options.application.dataFolder / file;
            // Makes room, as a pipe or a link cannot be created under a name that is taken.
            fs::remove(path);
            make(path);
            // Compared as a string, since comparing two char pointers would compare addresses.
            const bool profile = file == std::string("saveData.json");
            // A fresh profile begins with the tutorial.
            const auto visit = [&] {
                StartInto(profile && outcome == Outcome::SetAside ? "GameSceneTutorial" : "MenuScene");
            };
            if (outcome == Outcome::Refused) {
                EXPECT_THAT(visit, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path.string())));
                // Looks at the entry itself. A plain exists() follows links, and fails on one that
                // loops.
                EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
                EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".bad")));
                if (!profile)
                    EXPECT_EQ(ReadFile("saveData.json"), saved);
            } else {
                visit();
                EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".bad")));
                // A damaged profile costs the progress, while damage to one of the other files
                // must leave level 30 alone.
                EXPECT_EQ(Player::ins().Level, profile ? 1 : 30);
            }
            Kill();
        }
}

TEST_F(StartUpTest, DamagedCloudCopyLeavesTheLocalProfileWhoseMissingKeysTakeDefaults) {
    UseCloud();
    // Some of these have a Level that is no number, and "{}" has none. Any of them must lose to
    // the local profile.
    const std::vector<std::string>& texts = kNotProfiles;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        GivenProfile(R"({"Level": 4})");
        Files::Replace(CloudCopy(), texts[i], Files::Durability::Cached);
        StartInto("MenuScene");
        EXPECT_EQ(Player::ins().Level, 4);
        // The given profile names only a level, so the coins are those of a new profile.
        EXPECT_EQ(Player::ins().playerProperties.coin, 300);
        // Each is kept aside under a name of its own before the local profile takes its place.
        const std::string aside = i == 0 ? "PLAYER_DATA_JSON.bad" : fmt::format("PLAYER_DATA_JSON.{}.bad", i + 1);
        EXPECT_EQ(Files::Read(folder / "cloud" / aside), texts[i]);
        EXPECT_EQ(ParseRecord<Player>(Files::Read(CloudCopy()).value()).Level, 4);
        Kill();
    }
}

TEST_F(StartUpTest, AFreshProfileWaitsForTheCloudAndNeverReplacesItsProgress) {
    // A new device, whose cloud cannot be reached at first.
    options.services.cloudFolder = folder / "cloud";
    // A plain file where the folder should be, so nothing can be read or written below it.
    Files::Replace(options.services.cloudFolder, "", Files::Durability::Cached);
    StartInto("GameSceneTutorial");
    std::filesystem::remove(options.services.cloudFolder);
    UseCloud();
    const std::string progress = R"({"Level": 30, "FirstRun": false, "FirstRuns": ["startup"],
                                     "Settings": {"Name": "Traveller", "Language": "EN", "Country": "US"}})";
    Files::Replace(CloudCopy(), progress, Files::Durability::Cached);
    // Saves while the cloud can be reached again but has not been read yet. The copy must stay as
    // it is, to the letter, or level 30 would be lost to a new profile.
    Player::ins().playerProperties.SetCoin(5);
    EXPECT_EQ(Files::Read(CloudCopy()), progress);

    Services::Get<CloudStore>().Synchronize();
    Play("wait 1");
    EXPECT_EQ(Saved().Level, 30);
    Kill();
    StartInto("MenuScene");
    EXPECT_EQ(ParseRecord<Player>(Files::Read(CloudCopy()).value()).Level, 30);
}

TEST_F(StartUpTest, ImpossibleValuesFromTheFileOrTheCloudAreRepaired) {
    UseCloud();
    for (const auto& [level, repaired] : {std::pair{-4, 1}, {9, 9}}) {
        const bool fromCloud = level > 0;
        GivenProfile(fmt::format(R"({{"Level": {}, "FirstRun": {}, "Tokens": {{"undoToken": -3}},
                                      "playerProperties": {{"coin": -9, "live": -2000000000, "maxLife": 0}}}})",
                                 level, fromCloud));
        // Moved, not copied: with no file left on the device, the values can come only from the
        // cloud.
        if (fromCloud)
            std::filesystem::rename(options.application.dataFolder / "saveData.json", CloudCopy());
        StartInto("MenuScene");
        EXPECT_EQ(Player::ins().Level, repaired);
        EXPECT_EQ(Player::ins().playerProperties.coin, 0);
        EXPECT_EQ(Player::ins().Tokens.undoToken, 0);
        // A day passes before the next start. Lives counted up from -2000000000 would not get to 5
        // in that time, so the number must have been repaired first.
        Kill(86400);
        StartInto("MenuScene");
        EXPECT_EQ(Player::ins().playerProperties.live, 5);
        Kill();
    }
}

TEST_F(StartUpTest, NoKillLeavesACloudCopyOlderThanTheFile) {
    UseCloud();
    GivenProfile();
    StartInto("MenuScene");
    for (int stop = 0, killed = true; killed; ++stop) {
        // Brings the file and the cloud copy back to 1 before each kill.
        Player::ins().playerProperties.SetCoin(1);
        killed = KilledDuring([] { Player::ins().playerProperties.SetCoin(2); }, stop);
        const auto copy = ParseRecord<Player>(Files::Read(CloudCopy()).value_or(""));
        // The cloud may be ahead, with 2 against 1 in the file, but never behind. A save therefore
        // has to write the cloud copy before the file.
        ASSERT_GE(copy.playerProperties.coin, Saved().playerProperties.coin) << "Killed at " << stop;
    }
}

TEST_F(StartUpTest, TwoDevicesCarryProgressBothWaysThroughOneCloud) {
    UseCloud();
    GivenProfile(R"({"Level": 4, "playerProperties": {"live": 2}})");
    StartInto("MenuScene");
    Player::ins().playerProperties.SetCoin(777);
    Kill();

    // From here on the game runs as a second device, with a data folder of its own and the same
    // cloud.
    const Files::Path first = std::exchange(options.application.dataFolder, folder / "second");
    StartInto("MenuScene");
    EXPECT_EQ(Logged("FirstRun"), 0);
    EXPECT_EQ(Saved().playerProperties.coin, 777);
    Kill(Configuration().timeToNextLife);
    // The new device had no due moment of its own, and must still earn lives.
    StartInto("MenuScene");
    Kill();

    options.application.dataFolder = first;
    EXPECT_EQ(Saved().playerProperties.live, 2);
    // The first device's file still says 2 lives. Without its settings, the third has to come from
    // the profile that the second device left in the cloud.
    std::filesystem::remove(first / "settings.json");
    StartInto("MenuScene");
    EXPECT_EQ(Saved().playerProperties.live, 3);
}

TEST_F(StartUpTest, CloudCopyThatCouldNotBeUpdatedIsNotAdopted) {
    ExpectError("PLAYER_DATA_JSON");
    UseCloud();
    GivenProfile();
    StartInto("MenuScene");
    Player::ins().playerProperties.SetCoin(1);
    // Every write of the cloud copy fails from here on.
    FailStepsOn("PLAYER_DATA_JSON.tmp");
    // Now the file says 2 and the cloud still 1, and the synchronisation below must not bring the
    // 1 back.
    Player::ins().playerProperties.SetCoin(2);
    Services::Get<CloudStore>().Synchronize();
    Play("wait 1");
    Files::WatchSteps({});
    EXPECT_EQ(Saved().playerProperties.coin, 2);
}

TEST_F(StartUpTest, LaterTransitionsAndTheCloudHelperSynchroniseButARefusedTransitionDoesNot) {
    UseCloud();
    GivenProfile();
    StartInto("MenuScene");
    Play("wait 1");
    EXPECT_EQ(Logged("Cloud sync status"), 1);

    Scenes::Register("Empty", [] {});
    TransitionManager::Instance()->TransitionTo("Empty", {}, 0);
    // Comes while the first transition is still under way, so it is refused: the scene stays
    // Empty, and the count rises by one, not two.
    TransitionManager::Instance()->TransitionTo("GameScene", {}, 0);
    Play("wait 1");
    EXPECT_EQ(Scenes::Current(), "Empty");
    EXPECT_EQ(Logged("Cloud sync status"), 2);

    NewObject("Cloud").Add<CloudSaveHelper>();
    Play("wait 1");
    EXPECT_EQ(Logged("Cloud sync status"), 3);
}

TEST_F(StartUpTest, MissingOrUnreadableConfigurationEndsTheStartAndIsNamed) {
    namespace fs = std::filesystem;
    const Files::Path real = std::exchange(options.application.assetFolder, folder / "assets");
    fs::create_directory(folder / "assets");
    // Links to all the real assets but the configuration, so nothing else can be what ends the
    // start.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "game_configuration.json")
            fs::create_symlink(entry.path(), folder / "assets" / entry.path().filename());
    const auto namesTheFile = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("game_configuration"));
    EXPECT_THAT([this] { Start(); }, namesTheFile);
    Files::Replace(folder / "assets/game_configuration.json", "{", Files::Durability::Cached);
    EXPECT_THAT([this] { Start(); }, namesTheFile);
}

TEST_F(StartUpTest, ProgressThatTheCloudMissedIsSentBeforeAnythingIsTakenFromIt) {
    ExpectError("PLAYER_DATA_JSON");
    UseCloud();
    GivenProfile(R"({"Level": 20})");
    StartInto("MenuScene");
    Play("wait 1");
    // The cloud's copy cannot be written, while the saves on the device go on.
    FailStepsOn("PLAYER_DATA_JSON.tmp");
    // Leaves level 21 on the device and 20 in the cloud. Taking the cloud's copy at a later start
    // would lose a level.
    Player::ins().AddLevel(1);
    Kill();
    // A start that cannot reach the cloud at all, then one that can.
    Files::Replace(folder / "blocked", "", Files::Durability::Cached);
    // The first folder would lie below a plain file and so cannot be created. That failed start
    // must not forget that progress is still to be sent, or the second would take level 20.
    for (const Files::Path& cloud : {folder / "blocked" / "cloud", folder / "cloud"}) {
        SCOPED_TRACE(cloud);
        options.services.cloudFolder = cloud;
        StartInto("MenuScene");
        Play("wait 1");
        EXPECT_EQ(Player::ins().Level, 21);
        Kill();
    }
    EXPECT_EQ(ParseRecord<Player>(Files::Read(CloudCopy()).value()).Level, 21);
    // Once the cloud has level 21, the mark of unsent progress must be gone.
    EXPECT_FALSE(std::filesystem::exists(options.application.dataFolder / Player::kUnsentFile));
}
