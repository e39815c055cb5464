/*
 * Checks how files, records, assets, settings and grouped writes behave when things go wrong,
 * working on real files in a data folder and an asset folder. Faults come from the system itself,
 * such as size limits, permissions, pipes and links, or from a hook set with `Files::WatchSteps`,
 * which is told of each step of a write before it happens and may throw in its place. `Restart`
 * begins a new run on the same folders, which shows what was remembered or recovered. Hooks
 * capture local variables, so the tests that set one directly clear it again with an empty one.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/SavedRecord.h"
#include "Engine/Storage/StoredSettings.h"
#include "Engine/Storage/Together.h"
#include "Engine/Ui/Text.h"
#include "Support/Fixtures.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// The defaults differ from zero and empty, so a field that kept its default can be told from one
// that was merely cleared.
struct Goal {
    std::string id = "none";
    int count = 3;
    // The order here is also the order in which fields are written and misfits are reported,
    // whatever the order in the text that was read.
    void Fields(auto&& visit) { FIELD(id), FIELD(count); }
};

// Nests one record in a list of another, which gives misfits dotted names such as `goals.id`.
struct Plan {
    std::vector<Goal> goals;
    bool done = false;
    void Fields(auto&& visit) { FIELD(goals), FIELD(done); }
};

struct StorageTest : EngineTest {
    /// From here on the assets are only those given.
    void GivenAssets(const std::map<std::string, std::string>& files) {
        // The folder is set before `Restart`, so the new run starts with these assets already in
        // place.
        options.application.assetFolder = folder / "assets";
        for (const auto& [name, content] : files) {
            const Files::Path path = options.application.assetFolder / name;
            // Names may hold folders, as in "Models/Torn.json", and those must exist before the
            // file can be written.
            std::filesystem::create_directories(path.parent_path());
            Files::Replace(path, content, Files::Durability::Cached);
        }
        Restart();
    }
};

} // namespace

TEST_F(StorageTest, WriteThatFailsHalfwayLeavesTheOldFileWholeAndNothingElse) {
    WriteFile("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, so that the process may raise
    // the soft limit again afterwards.
    const rlimit tight{10, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead, here after 10 of the 100 bytes.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::TryReplace(Files::DataPath("save"), std::string(100, 'x'), Files::Durability::Synced);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    ExpectError("Cannot write");
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile("save"), "old");
    // The one entry is "save" itself, so no half-written temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::DataFolder()), {}), 1);
}

TEST_F(StorageTest, UnreadableFileIsNotTakenForAMissingOne) {
    EXPECT_FALSE(Files::Read(Files::DataPath("missing")));
    // A folder opened as a file gives an error, which must not come back as the empty result that
    // means "missing".
    EXPECT_THROW(Files::Read(Files::DataFolder()), std::system_error);

    WriteFile("save", "kept");
    chmod(Files::DataPath("save").c_str(), 0);
    // Root reads whatever it likes, so another user reads it, in a process of its own.
    enum Outcome { kRefused, kTakenForMissing, kRead, kNotRefused, kStillRoot };
    // The child reports through its exit status alone, and leaves by `_exit` so that it runs none
    // of the exit handlers it shares with the test program.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, because a process that has given up root may no longer change it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(kStillRoot);
        try {
            _exit(Files::ReadSaved(Files::DataPath("save")) ? kRead : kTakenForMissing);
        } catch (const std::system_error&) {
            // Throwing is not enough: the refusal must also be remembered for the rest of the run,
            // so the two are told apart.
            _exit(Files::Refusal().empty() ? kNotRefused : kRefused);
        }
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kRefused);
}

TEST_F(StorageTest, ResourcePathCannotLeaveTheAssets) {
    GivenAssets({{"Data/inside", "fine"}});
    WriteFile("secret", "outside");
    ExpectError("Refused");
    // A path that stays inside is read first, so the refusals below cannot come from assets that
    // are unreadable altogether.
    EXPECT_EQ(Assets::Read("Data/inside"), "fine");
    const std::string absolute = Files::DataPath("secret");
    // These leave the folder by climbing at once, by climbing from a folder that exists inside it,
    // and by an absolute path. Each names a file that is really there, so an empty result means
    // refusal.
    for (const char* path : {"../data/secret", "Data/../../data/secret", absolute.c_str()})
        EXPECT_FALSE(Assets::Read(path)) << path;
}

TEST_F(StorageTest, MissingOrMalformedAssetsAreNamedInTheLogAndHarmless) {
    // Each model fails at another stage: text cut short, an unknown shape, a size of the wrong
    // type, and shapes with too few points to build anything from.
    GivenAssets({{"Models/Torn.json", R"({"parts": [)"},
                 {"Models/Odd.json", R"({"parts": [{"shape": "teapot"}]})"},
                 {"Models/Wordy.json", R"({"parts": [{"shape": "ball", "size": "big"}]})"},
                 {"Models/Lathe.json", R"({"parts": [{"shape": "lathe", "profile": []}]})"},
                 {"Models/Tube.json", R"({"parts": [{"shape": "tube", "path": [[0, 0, 0]]}]})"},
                 {"Models/Flat.json", R"({"parts": [{"shape": "extrusion", "outline": []}]})"},
                 {"Pictures/Torn.svg", "<svg"},
                 {"Sounds/Torn.ogg", "OggS"}});
    // "Absent" is not among the given files, so it stands for the missing asset.
    for (const std::string name : {"Absent", "Torn", "Odd", "Wordy", "Lathe", "Tube", "Flat"}) {
        ExpectError("Models/" + name + ".json");
        EXPECT_THAT(LoadModel(name)->mesh->indices, testing::IsEmpty()) << name;
    }
    // What the caller gets differs by kind: a model with an empty mesh and a sprite that can still
    // be used, but no audio clip, so users of clips have to check.
    for (const std::string name : {"Absent", "Torn"}) {
        ExpectError("Pictures/" + name + ".svg");
        EXPECT_TRUE(Sprites::Load(name));
        ExpectError("Sounds/" + name + ".ogg");
        EXPECT_FALSE(LoadAudioClip(name));
    }
}

TEST_F(StorageTest, RecordsKeepDefaultsAndRefuseWrongTypesAndNumbersOutOfRange) {
    // The fraction 1.5 is cut to 1, null counts as absent, and -2147483648 is the lowest value an
    // int holds. The unknown field "extra" is passed over.
    const auto plan = ParseRecord<Plan>(R"({"done": true, "extra": 1, "goals":
        [{"count": 1.5, "id": "Duck"}, {"id": null, "count": -2147483648}, {}]})");
    EXPECT_EQ(WriteRecord(plan, false), R"({"goals":[{"id":"Duck","count":1},)"
                                        R"({"id":"none","count":-2147483648},{"id":"none","count":3}],"done":true})");
    // A byte that is not UTF-8 is written as the replacement character, so the output stays valid
    // JSON.
    EXPECT_EQ(WriteRecord(Goal{"a\xFF"}, false), R"({"id":"a�","count":3})");

    // Nesting this deep could exhaust the stack of a parser that calls itself for each level. It
    // sits in a field no record has, so skipping unknown fields has to withstand it too.
    const std::string deep = R"({"extra":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
    for (const std::string text : {"", "[]", R"({"goals": {}})", R"({"goals": [{"count": "3"}]})",
                                   R"({"goals": [{"count": 1e30}]})", deep.c_str()})
        EXPECT_THROW(ParseRecord<Plan>(text), std::exception) << text.substr(0, 40);
}

TEST_F(StorageTest, ASavedValueThatDoesNotFitCostsItsFieldAlone) {
    Misfits misfits;
    // Unlike `ParseRecord`, this keeps going after a value that does not fit. The second goal
    // stays whole although both fields of the first are lost, and the bad byte in an unknown
    // field's name costs nothing.
    const auto plan = ParseSavedRecord<Plan>("{\"done\": \"yes\", \"goals\": [{\"id\": \"Duck\xFF\", \"count\": 1e30},"
                                             " {\"id\": \"Zoë\", \"count\": 2}], \"\xC0\": 1}",
                                             misfits);
    EXPECT_EQ(WriteRecord(plan, false), R"({"goals":[{"id":"none","count":3},{"id":"Zoë","count":2}],"done":false})");
    EXPECT_THAT(misfits, testing::ElementsAre("goals.id", "goals.count", "done"));
    // Leniency ends at the structure: text that is cut short still throws.
    EXPECT_THROW(ParseSavedRecord<Plan>(R"({"goals": [)", misfits), std::exception);

    // Sequences that look like UTF-8 but are not: overlong, a surrogate, beyond U+10FFFF, cut short.
    for (const std::string bytes : {"\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF",
                                    "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82"}) {
        Misfits costs;
        // The bytes stand between plain letters, so the fault lies inside the text, and the count
        // after it must still be read.
        const auto goal = ParseSavedRecord<Goal>(R"({"id": "a)" + bytes + R"(b", "count": 2})", costs);
        EXPECT_EQ(WriteRecord(goal, false), R"({"id":"none","count":2})") << testing::PrintToString(bytes);
        EXPECT_THAT(costs, testing::ElementsAre("id"));
    }
}

TEST_F(StorageTest, HostileFilesAreReadAsDamagedOrUnreadableWithoutWaiting) {
    namespace fs = std::filesystem;
    enum class Outcome { Damaged, Unreadable };
    const Files::Path path = Files::DataPath("save");
    // The pipe has no writer, so an ordinary blocking open would wait for one forever. The link
    // points to itself, so following it never ends and the system gives an error.
    const std::vector<std::tuple<const char*, std::function<void()>, Outcome>> cases{
        {"pipe", [&] { mkfifo(path.c_str(), 0600); }, Outcome::Damaged},
        {"too large", [&] { WriteFile("save", std::string(Files::kLargestSaved + 1, ' ')); }, Outcome::Damaged},
        {"folder", [&] { fs::create_directory(path); }, Outcome::Unreadable},
        {"looping link", [&] { fs::create_symlink("save", path); }, Outcome::Unreadable},
    };
    for (const auto& [name, make, outcome] : cases) {
        SCOPED_TRACE(name);
        // A new run starts before the file is made, so a refusal from the case before does not
        // carry over into this one.
        Restart();
        make();
        // Damaged means that the content is at fault, and the run may go on. Unreadable means that
        // the file may be good but cannot be had, so the run is refused lest it overwrite it.
        if (outcome == Outcome::Damaged) {
            EXPECT_THROW(Files::ReadSaved(path), Files::Damaged);
            EXPECT_EQ(Files::Refusal(), "");
        } else {
            EXPECT_THROW(Files::ReadSaved(path), std::system_error);
            EXPECT_THAT(Files::Refusal(), testing::HasSubstr(path.string()));
            // Once the run is refused, nothing is written or set aside.
            ExpectError("Cannot set");
            ExpectError("once a saved file could not be read");
            EXPECT_FALSE(Files::TryReplace(path, "new", Files::Durability::Cached));
            Files::SetAside(path);
            // `symlink_status` looks at the link itself. Following the looping link would give an
            // error rather than an answer.
            EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
            EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".bad")));
        }
        fs::remove_all(path);
    }
    // The last case left its run refused, so another has to begin before anything is written.
    Restart();
    EXPECT_EQ(Files::Read(Files::DataPath("save"), 3), std::nullopt);
    WriteFile("save", "four");
    // The limit is inclusive: four bytes are one too many for 3 and are read whole with 4.
    EXPECT_THROW(Files::Read(path, 3), Files::Damaged);
    EXPECT_EQ(Files::Read(path, 4), "four");
}

TEST_F(StorageTest, AWriteFollowsNoLinkAndClearsWhatWasLeftInItsWay) {
    namespace fs = std::filesystem;
    const Files::Path path = Files::DataPath("save");
    // Writes are prepared under this name beside the file and then renamed, so whatever already
    // bears the name is in their way.
    const Files::Path temporary = path.string() + ".tmp";
    const Files::Path outside = folder / "outside";
    const std::vector<std::pair<const char*, std::function<void()>>> leftovers{
        {"link", [&] { fs::create_symlink(outside, temporary); }},
        {"dangling link", [&] { fs::create_symlink(folder / "nowhere", temporary); }},
        {"file", [&] { Files::Replace(temporary, "half", Files::Durability::Cached); }},
        {"empty folder", [&] { fs::create_directory(temporary); }},
    };
    for (const auto& [name, leave] : leftovers) {
        SCOPED_TRACE(name);
        // Written anew each round, so a write that went through the link would show as a change
        // here.
        Files::Replace(outside, "theirs", Files::Durability::Cached);
        leave();
        // The name of the case serves as the content, so a file left from the round before cannot
        // pass for this one.
        Files::Replace(path, name, Files::Durability::Synced);
        EXPECT_EQ(ReadFile("save"), name);
        EXPECT_EQ(Files::Read(outside), "theirs");
        // Without following links, a dangling one would still be seen here, whereas plain `exists`
        // would call it missing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
    }
    // Nor does it write through a link in the file's own place: it replaces the link.
    fs::remove(path);
    // This time the link stands where the finished file belongs, and the rename has to take its
    // place.
    fs::create_symlink(outside, path);
    Files::Replace(path, "ours", Files::Durability::Cached);
    EXPECT_EQ(Files::Read(outside), "theirs");
    EXPECT_FALSE(fs::is_symlink(path));

    // A folder that holds something is not ours to delete: it is set aside whole, each under its own name, and
    // the writes go on.
    for (const char* content : {"first", "second"}) {
        // Made again each round, because the write before moved the whole folder away, first to
        // "save.tmp.bad" and then to "save.tmp.2.bad".
        fs::create_directories(temporary / "kept");
        Files::Replace(path, content, Files::Durability::Cached);
        EXPECT_EQ(ReadFile("save"), content);
    }
    EXPECT_TRUE(fs::exists(temporary.string() + ".bad/kept"));
    EXPECT_TRUE(fs::exists(temporary.string() + ".2.bad/kept"));
}

TEST_F(StorageTest, NothingSetAsideIsOverwritten) {
    ExpectError("Cannot read");
    for (const char* damaged : {"{1", "{2", "{3"}) {
        WriteFile("save.json", damaged);
        // A failed read moves the file aside, which frees the name for the next round. The number
        // in the new name rises, so the earlier copies stay.
        EXPECT_FALSE(FindRecord<Plan>("save.json"));
    }
    EXPECT_EQ(ReadFile("save.json.bad"), "{1");
    EXPECT_EQ(ReadFile("save.json.2.bad"), "{2");
    EXPECT_EQ(ReadFile("save.json.3.bad"), "{3");
    EXPECT_FALSE(std::filesystem::exists(Files::DataPath("save.json")));
}

TEST_F(StorageTest, SettingsOutliveTheRunAndADamagedFileIsSetAside) {
    ExpectError("settings.json");
    // The first text is cut short. The second is valid JSON but a list, which cannot hold settings
    // by name.
    for (const char* damaged : {R"({"coins": 1)", "[1]"}) {
        WriteFile("settings.json", damaged);
        Restart();
        StoredSettings::SetInt("coins", 5);
        StoredSettings::SetString("name", "Zoë");
        StoredSettings::SetInt("gone", 1);
        StoredSettings::Remove("gone");
        // From here the values can only come from what the run before stored.
        Restart();
        EXPECT_EQ(ReadFile(damaged[0] == '{' ? "settings.json.bad" : "settings.json.2.bad"), damaged);
        EXPECT_EQ(StoredSettings::GetInt("coins"), 5);
        EXPECT_EQ(StoredSettings::GetString("name"), "Zoë");
        // "name" holds a text, so asking for a number gives the fallback passed in.
        EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
        EXPECT_FALSE(StoredSettings::Has("gone"));
    }
}

TEST_F(StorageTest, TextsFollowTheLanguageWhichIsRememberedAndFallsBackToEnglish) {
    // The broken file must not keep the words in the other from loading. "Map" has no Turkish
    // text, which the fallback below needs.
    GivenAssets({{"Translations/Broken.json", "{"},
                 {"Translations/Words.json", R"({"Quit": {"EN": "Quit", "TR": "Bitir"}, "Map": {"EN": "Map"}})"}});
    ExpectError("Translations/Broken.json");
    const Text& text = NewObject("Text").Add<Text>(Term("Quit").Upper() + "!", TextStyle{});
    EXPECT_EQ(text.GetText(), "QUIT!");
    // An inactive text must follow the language too, or it would show the old one when activated
    // again.
    text.object().SetActive(false);
    Localization::SetLanguage("tr");
    // Turkish has its own capital for the dotted i, so `Upper` has to go by the language and run
    // again when that changes. The code "tr" is accepted in lower case and kept as "TR".
    EXPECT_EQ(text.GetText(), "BİTİR!");

    Restart();
    EXPECT_EQ(Localization::Language(), "TR");
    EXPECT_EQ(Localization::Get("Map"), "Map");
    ExpectError("'Unknown'");
    EXPECT_EQ(Localization::Get("Unknown"), "Unknown");
}

TEST_F(StorageTest, ASyncedWriteSyncsItsFileBeforeTheRenameAndItsFolderAfterIt) {
    std::vector<std::string> steps;
    Files::WatchSteps([&](const char* step, const Files::Path& path) {
        steps.push_back(fmt::format("{} {}", step, path.lexically_relative(folder).string()));
    });
    // The content is synced before the rename, so the final name cannot come to stand for data
    // that never reached the disk. Syncing the folder afterwards makes the rename itself last. The
    // cached write below skips both.
    Files::Replace(Files::DataPath("save"), "synced", Files::Durability::Synced);
    Files::Replace(Files::DataPath("save"), "cached", Files::Durability::Cached);
    Files::WatchSteps({});
    EXPECT_THAT(steps, testing::ElementsAre("create data/save.tmp", "write data/save.tmp", "sync data/save.tmp",
                                            "rename data/save", "sync data", "create data/save.tmp",
                                            "write data/save.tmp", "rename data/save"));
}

TEST_F(StorageTest, FilesWrittenTogetherAreAllOldOrAllNewWhereverAKillFalls) {
    WriteFile("a", "old a");
    WriteFile("b", "old b");
    // The folder as a kill before each step would leave it.
    std::vector<Files::Path> kills;
    Files::WatchSteps([&](const char*, const Files::Path&) {
        // The copies lie beside the data folder rather than in it, so no copy contains an earlier
        // one.
        kills.push_back(folder / fmt::format("kill{}", kills.size()));
        std::filesystem::copy(Files::DataFolder(), kills.back(), std::filesystem::copy_options::recursive);
    });
    Files::Together together;
    together.Replace(Files::DataPath("a"), "new a");
    together.Replace(Files::DataPath("b"), "new b");
    // Nothing reaches the files before `Commit`; until then `Replace` only gathers.
    EXPECT_EQ(ReadFile("a"), "old a");
    EXPECT_TRUE(together.Commit());
    Files::WatchSteps({});
    EXPECT_EQ(ReadFile("b"), "new b");
    EXPECT_FALSE(std::filesystem::exists(Files::DataPath("writes.journal")));

    // A set keeps each distinct result once, so a mixture of old and new would appear as a third
    // pair. Both pairs must occur: early kills give the old files, later ones the new.
    std::set<std::pair<std::string, std::string>> outcomes;
    for (const Files::Path& kill : kills) {
        std::filesystem::remove_all(options.application.dataFolder);
        std::filesystem::rename(kill, options.application.dataFolder);
        // Starting on the copy is what recovers it, either finishing a commit whose journal was in
        // place or leaving the old files as they were.
        Restart();
        outcomes.emplace(ReadFile("a"), ReadFile("b"));
        EXPECT_EQ(ReadFile("writes.journal"), "");
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair("new a", "new b"), std::pair("old a", "old b")));
}

TEST_F(StorageTest, AFailedStepOfACommitLeavesEveryFileOldOrElseNewAndNothingOlderAfterLaterWrites) {
    AllowError("Cannot");
    const auto commit = [](int& after) {
        Files::Together together;
        together.Replace(Files::DataPath("a"), "new a");
        together.Replace(Files::DataPath("b"), "new b");
        together.AfterCommit([&after] { ++after; });
        return together.Commit();
    };
    int steps = 0;
    // A first commit runs with nothing failing, to learn how many steps there are to fail. The
    // check below guards against a loop that would try next to none.
    Files::WatchSteps([&](const char*, const Files::Path&) { ++steps; });
    int ignored = 0;
    commit(ignored);
    ASSERT_GT(steps, 10);

    for (int failing = 0; failing < steps; ++failing) {
        SCOPED_TRACE(failing);
        std::filesystem::remove_all(options.application.dataFolder);
        Restart();
        WriteFile("a", "old a");
        WriteFile("b", "old b");
        int step = 0;
        Files::WatchSteps([&](const char* name, const Files::Path& path) {
            // Only this one step fails and the later ones work again, so what the commit does
            // after the failure is tried as well. With `failing` at 3, the fourth step throws.
            if (step++ == failing)
                throw std::system_error(EIO, std::generic_category(), fmt::format("Cannot {} {}", name, path.string()));
        });
        int after = 0;
        const bool committed = commit(after);
        Files::WatchSteps({});
        // The returned value alone must tell what both files hold, even if the failure came after
        // the commit had taken hold.
        const std::string a = committed ? "new a" : "old a";
        const std::string b = committed ? "new b" : "old b";
        EXPECT_EQ(ReadFile("a"), a);
        EXPECT_EQ(ReadFile("b"), b);
        // A journal left after a reported failure would be carried out at the next start, and
        // would bring in files the caller believes unwritten.
        if (!committed)
            EXPECT_FALSE(std::filesystem::exists(Files::DataPath("writes.journal")));

        // The game goes on, and starts again.
        Files::Replace(Files::DataPath("a"), "newer a", Files::Durability::Cached);
        // Checked only after the next write, so the callback may run either within `Commit` or
        // later, but once at most, and not at all after a failure.
        EXPECT_EQ(after, committed ? 1 : 0);
        EXPECT_FALSE(std::filesystem::exists(Files::DataPath("writes.journal")));
        Restart();
        // A journal still standing would put "new a" back over the newer text at this start.
        EXPECT_EQ(ReadFile("a"), "newer a");
        EXPECT_EQ(ReadFile("b"), b);
    }
}

TEST_F(StorageTest, AJournalThatStandsKeepsItsFilesFromOtherWritesUntilItIsCompleted) {
    ExpectError("Cannot");
    WriteFile("a", "old a");
    WriteFile("b", "old b");
    // The journal can be written and "a" replaced, but "b" cannot be finished, so the journal has
    // to stay.
    FailStepsOn("b.tmp");
    Files::Together together;
    together.Replace(Files::DataPath("a"), "new a");
    together.Replace(Files::DataPath("b"), "new b");
    // It succeeds all the same, since the journal already holds both texts, and reading "b" gives
    // the new one.
    EXPECT_TRUE(together.Commit());
    EXPECT_EQ(ReadFile("b"), "new b");
    // Completing the journal later would overwrite a newer "a", so that write is refused. "c" is
    // not in the journal and may be written.
    EXPECT_FALSE(Files::TryReplace(Files::DataPath("a"), "newer a", Files::Durability::Cached));
    EXPECT_TRUE(Files::TryReplace(Files::DataPath("c"), "c", Files::Durability::Cached));
    // Another commit takes the standing journal into its own.
    Files::WatchSteps({});
    Files::Together next;
    next.Replace(Files::DataPath("c"), "new c");
    // The second commit cannot finish either, so all three new texts now depend on the journal and
    // the restart that completes it.
    FailStepsOn("c.tmp");
    EXPECT_TRUE(next.Commit());
    Files::WatchSteps({});
    Restart();
    EXPECT_EQ(ReadFile("a"), "new a");
    EXPECT_EQ(ReadFile("b"), "new b");
    EXPECT_EQ(ReadFile("c"), "new c");
}

TEST_F(StorageTest, AJournalThatIsNotOneOfOursWritesNothing) {
    ExpectError("Cannot read");
    WriteFile("a", "old");
    const Files::Path journal = Files::DataPath("writes.journal");
    // One bad entry spoils the whole journal: in "a path" the entry for "a" is fine by itself, yet
    // "a" must stay old. The folder is not empty, so simply removing it would fail.
    const std::vector<std::pair<std::string, std::function<void()>>> journals{
        {"outside", [&] { WriteFile("writes.journal", R"({"../a": "out"})"); }},
        {"not a text", [&] { WriteFile("writes.journal", R"({"a": 3})"); }},
        {"a path", [&] { WriteFile("writes.journal", R"({"a": "new", "b/c": "x"})"); }},
        {"a list", [&] { WriteFile("writes.journal", R"(["a"])"); }},
        {"cut short", [&] { WriteFile("writes.journal", "{"); }},
        {"too large",
         [&] { WriteFile("writes.journal", "{\"a\": \"" + std::string(Files::kLargestSaved, 'x') + "\"}"); }},
        {"a pipe", [&] { mkfifo(journal.c_str(), 0600); }},
        {"a folder", [&] { std::filesystem::create_directories(journal / "inside"); }},
    };
    for (const auto& [name, make] : journals) {
        SCOPED_TRACE(name);
        make();
        // The journal is read at the start of a run, so it has to be made before this.
        Restart();
        EXPECT_EQ(ReadFile("a"), "old");
        // This is where "../a" would have landed, one level above the data folder.
        EXPECT_FALSE(std::filesystem::exists(folder / "a"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journal)));
        // The next commit has its place.
        Files::Together together;
        together.Replace(Files::DataPath("b"), name);
        EXPECT_TRUE(together.Commit());
        EXPECT_EQ(ReadFile("b"), name);
    }
}

TEST_F(StorageTest, ADataFolderIsOneFolderHoweverItIsSpelt) {
    // The plain form of the name, against which every other spelling is compared.
    const Files::Path data = Files::FolderName(options.application.dataFolder);
    for (const std::string spelt : {"/data/", "/data//", "/./data/.", "/data/../data"}) {
        SCOPED_TRACE(spelt);
        // Joined as text, because the odd slashes and dots are the point of the case.
        options.application.dataFolder = folder.string() + spelt;
        Restart();
        EXPECT_EQ(Files::DataFolder(), data);
        std::vector<std::string> renamed;
        Files::WatchSteps([&](const char* step, const Files::Path& path) {
            if (std::string_view(step) == "rename")
                renamed.push_back(path.filename());
        });
        Files::Together together;
        together.Replace(Files::DataPath("a"), "new a");
        together.Replace(Files::DataPath("b"), "new b");
        EXPECT_TRUE(together.Commit());
        Files::WatchSteps({});
        // The journal takes its place before either file does, so under each spelling the commit
        // went by way of it and found both files to lie in the data folder.
        EXPECT_THAT(renamed, testing::ElementsAre("writes.journal", "a", "b"));
        // Another copy of the game could not hold it now.
        EXPECT_THAT([&] { Files::FolderLock(data, "the data folder"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy of the game")));
    }
}
