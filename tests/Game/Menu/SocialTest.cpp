/*
 * Drives the menu through Play scripts, which press buttons by handler name, and checks the
 * boards, switches, names, avatars and languages that result. Most tests write a profile or board
 * file, start the game with EnterMenu, press buttons, and then read live objects or the saved
 * JSON. Files and options must be in place before the start. ComeBackAfter ends the run and begins
 * another, so whatever is asserted after it has passed through the disk. References to screens and
 * rows belong to one run and have to be looked up again after a restart.
 */
#include "Content/Social/LeaderboardScreen.h"
#include "Engine/Services/Device.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/StoredSettings.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Menu/UI/ScrollViewPooling.h"
#include "Game/Menu/UI/UIEditProfile.h"
#include "Game/Menu/UI/UILanguage.h"
#include "Game/Menu/UI/UILeaderboards.h"
#include "Game/Menu/UI/UISettings.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Utility/LocalTimestamp.h"
#include "Playtest/Observe.h"
#include "Support/Fixtures.h"

#include <unicode/locid.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Saved = MenuScene::LeaderboardSaveData;

constexpr const char* kFile = "leaderboardSave.json";
// In seconds, the unit ComeBackAfter takes: 6.99 days are 603936 seconds.
constexpr double kDay = 24 * 3600;

/// "Rival 1" with `top` points, and each next one with ten fewer.
MenuScene::Board Rivals(int count, int top, const std::string& name = "Rival") {
    // Scores fall from the first entry on, so the board is already in ranking order. Rivals(60,
    // 1000) runs from 1000 down to 410, and place p holds 1010 - 10 * p points.
    MenuScene::Board board;
    for (int i = 0; i < count; ++i)
        board.emplace_back(name + " " + std::to_string(i + 1), i % 2, top - 10 * i, i, "DE");
    return board;
}

class SocialTest : public GameTest {
protected:
    // Returns once the settings button is there to press, so a test can go on with a press at
    // once.
    void EnterMenu() {
        Start();
        Play("until button OnSettingsButtonPressed");
    }
    void ComeBackAfter(double seconds) {
        Kill(seconds);
        // Must be set between Kill and EnterMenu, because it is the next start that has to run
        // with it.
        options.application.seed = ++restarts_; // The same seed would generate the same boards again.
        EnterMenu();
    }
    /// An installation that is past the one-time deletion of its boards.
    void GivenInstalled(const std::string& profile = "{}") {
        // With LDR_CLEAN already at 1, boards that a test writes itself survive the first start.
        // This replaces settings.json as a whole, so a test that adds its own keys there has to
        // write the mark again.
        GivenProfile(profile);
        WriteFile("settings.json", R"({"LDR_CLEAN": 1})");
    }
    // The wait gives the screen change time to finish before the test looks at the result. It
    // serves buttons that close a screen as well.
    void Open(const std::string& button) { Play("press " + button + "\nwait 0.6"); }

    // Parsed from disk on each call. Boards that a test assigns to Menu() directly do not appear
    // here until the game saves them.
    Saved Boards() const { return ParseRecord<Saved>(ReadFile(kFile)); }
    // Raw JSON, so comparing two results covers each stored field of a board.
    Json InFile(const char* key) const { return ParseJson(ReadFile(kFile))[key]; }
    Json SavedSetting(const char* key) const { return ParseJson(ReadFile("saveData.json"))["Settings"][key]; }
    // Looked up on each call, since a restart replaces the scene. The result is dereferenced
    // unchecked, so the menu must be running.
    static MenuScene& Menu() { return *FindFirst<MenuScene>(); }
    static UILeaderboards& Screen() { return *FindFirst<UILeaderboards>(); }

    // Gives the rows as the player sees them, top first. A pooled list keeps spare rows that are
    // inactive, and the order of its children need not follow their height on screen, hence the
    // filter and the sort by falling y.
    static std::vector<Ref<UILeaderboardsItem>> RowsOf(const Object& content) {
        auto rows = content.GetAllBelow<UILeaderboardsItem>();
        std::erase_if(rows, [](const auto& row) { return !row->object().IsActive(); });
        std::ranges::sort(rows, std::greater(), [](const auto& row) { return row->object().Position().y; });
        return rows;
    }
    // Joins place, name and points as in "2|Tester|12", so one comparison covers the whole row.
    static std::string Read(const UILeaderboardsItem& row) {
        return row.leaderboardOrderText->GetText() + "|" + row.playerNameText->GetText() + "|" +
               row.pointText->GetText();
    }
    // True only if the object lies wholly inside its scroll view: clipping a row that sticks out
    // makes the intersection smaller than the row itself. The object needs a ScrollView above it.
    static bool IsInView(const Object& object) {
        const auto canvas = Canvas::Of(object);
        const Rect area = canvas->ScreenArea(object);
        return area.Intersect(canvas->ScreenArea(object.GetAbove<ScrollView>()->object())) == area;
    }

private:
    std::uint64_t restarts_ = 100;
};

TEST(SocialTimestamp, ReadsOffsetsAndRefusesAnythingElse) {
    const UtcTime noon = *Clock::ParseIso("2026-03-01T12:00:00Z");
    // 17:30 at five and a half hours ahead of UTC is 12:00 UTC, and the seven-digit fraction
    // .2500000 adds 250 ms.
    EXPECT_EQ(LocalTimestamp::Parse("2026-03-01T17:30:00.2500000+05:30"), noon + 250ms);
    EXPECT_EQ(LocalTimestamp::Parse("2026-03-01T04:00:00-08:00"), noon);
    // Seven fractional digits hold microseconds without loss: 17us is written as .0000170 and must
    // come back equal.
    EXPECT_EQ(LocalTimestamp::Parse(LocalTimestamp::Format(noon + 17us)), noon + 17us);
    // The offset is matched only by its shape, because its value depends on the time zone in which
    // the test runs.
    EXPECT_THAT(LocalTimestamp::Format(noon), testing::MatchesRegex(R"(.{10}T.{8}\.0{7}[-+]..:..)"));
    // In turn: nothing at all, no date, a day that February lacks, a fraction without digits, and
    // a letter inside the offset.
    for (const char* text : {"", "soon", "2026-02-31T12:00:00Z", "2026-03-01T12:00:00.", "2026-03-01T12:00:00+1x:00"})
        EXPECT_FALSE(LocalTimestamp::Parse(text)) << text;
}

TEST_F(SocialTest, BoardsAreGeneratedAboveThePlayer) {
    GivenProfile(R"({"Star": 4000, "playerProperties": {"weeklyScore": 30}, "Settings": {"Country": "JP"}})");
    EnterMenu();
    const Saved first = Boards();
    // Scores must lie from lowest up to, but not including, lowest + spread. With 4000 stars that
    // is 4000 to 4998, and with a weekly score of 30 it is 30 to 228.
    const auto check = [](const MenuScene::Board& world, const MenuScene::Board& country, int lowest, int spread) {
        // Stops this check before back() and front() could touch an empty board. It leaves only
        // the lambda, so the second pair of boards is still checked.
        ASSERT_EQ(world.size(), 200u);
        EXPECT_TRUE(std::ranges::is_sorted(world, std::greater(), &MenuScene::PlayerData::score));
        EXPECT_GE(world.back().score, lowest);
        EXPECT_LT(world.front().score, lowest + spread);
        // The country board must hold as many entries as the world board has from that country, so
        // the two cannot be generated independently of each other.
        EXPECT_EQ(std::ssize(country), std::ranges::count(world, "JP", &MenuScene::PlayerData::countryCode));
        EXPECT_THAT(country.size(), testing::AllOf(testing::Ge(50u), testing::Lt(100u)));
        // The quotes around the name make it match a complete JSON string and not a part of a
        // longer name.
        for (const auto& entry : country)
            EXPECT_THAT(*Assets::Read("Data/JP.json"), testing::HasSubstr('"' + entry.name + '"'));
    };
    check(first.leaderboard, first.leaderboardCountry, 4000, 999);
    check(first.leaderboardWeekly, first.leaderboardWeeklyCountry, 30, 199);
    // Each country that can be drawn needs both a flag sprite and enough names.
    // LoadNamePoolFromJSON leaves its result in namePool, which is why the size is read after the
    // call.
    for (const std::string& country : Menu().flagStringList) {
        Menu().LoadNamePoolFromJSON(country);
        EXPECT_TRUE(Sprites::Find("Flags/" + country) && Menu().namePool.size() >= 30) << country;
    }
}

TEST_F(SocialTest, OnlyBoardsThatAnOlderVersionWroteAreDeletedAndOnlyOnce) {
    struct Case {
        const char* player;
        // Without a value no board file is written, as on a first installation.
        std::optional<Saved> olderBoards;
    };
    const std::string written = LocalTimestamp::Format(*options.application.virtualDate);
    // Both timestamps are current, so age gives no reason to renew these boards. If "Old"
    // disappears, it is because the LDR_CLEAN mark is absent.
    const Saved older{Rivals(60, 900, "Old"), {}, Rivals(60, 900, "Old"), {}, written, written};
    for (const auto& [player, olderBoards] : {Case{"new", std::nullopt}, {"updated", older}}) {
        SCOPED_TRACE(player);
        Kill();
        options.application.dataFolder = folder / player;
        std::filesystem::create_directories(options.application.dataFolder);
        // GivenProfile and not GivenInstalled, because the mark must be missing here.
        GivenProfile();
        if (olderBoards)
            WriteFile(kFile, WriteRecord(*olderBoards, true));
        std::vector<std::string> leaders;
        // Each visit runs with another seed, so boards generated again would have another leader.
        // The same leader three times shows that the later visits read the file of the first.
        for (int visit = 0; visit < 3; ++visit) {
            ComeBackAfter(60);
            Open("OnLeaderBoardButtonPressed");
            leaders.push_back(Read(*RowsOf(*Screen().content).at(0)));
        }
        EXPECT_THAT(leaders[0], testing::Not(testing::HasSubstr("Old")));
        EXPECT_THAT(leaders, testing::Each(leaders[0]));
        EXPECT_EQ(StoredSettings::GetInt("LDR_CLEAN"), 1);
    }
}

TEST_F(SocialTest, EachPairOfBoardsIsRenewedOnItsOwnDay) {
    GivenInstalled(R"({"Star": 70})");
    EnterMenu();
    struct Visit {
        double daysAway;
        bool weekly;
        bool allTime;
    };
    // The absences add up. The weekly boards are 6.99 days old at first and 7.01 after the second
    // visit, which renews them. At 29.91 days the all-time boards still stay while the weekly ones
    // change, and at 30.01 days only the all-time ones do. The last visit finds the weekly boards
    // 7.01 days old again, counted from their own renewal.
    for (const Visit visit : {Visit{6.99, false, false},
                              {0.02, true, false},
                              {22.9, true, false},
                              {0.1, false, true},
                              {6.91, true, false}}) {
        SCOPED_TRACE(visit.daysAway);
        // A score other than zero, so that the reset which belongs to a weekly renewal can be seen
        // after the restart.
        Player::ins().playerProperties.SetWeeklyScore(500);
        const Json before = ParseJson(ReadFile(kFile));
        ComeBackAfter(visit.daysAway * kDay);
        for (const char* key : {"leaderboardWeekly", "leaderboardWeeklyCountry", "leaderboardWeeklyTimestamp"})
            EXPECT_EQ(InFile(key) != before[key], visit.weekly) << key;
        for (const char* key : {"leaderboard", "leaderboardCountry", "leaderboardTimestamp"})
            EXPECT_EQ(InFile(key) != before[key], visit.allTime) << key;
        EXPECT_EQ(Player::ins().playerProperties.weeklyScore, visit.weekly ? 0 : 500);
        EXPECT_EQ(Boards().leaderboard.size() + Boards().leaderboardWeekly.size(), 400u);
        // New weekly boards are built on the score after its reset: 0 plus a spread of 199. Built
        // on the previous 500, they would start at 500.
        EXPECT_LT(Boards().leaderboardWeekly.front().score, 199);
    }
}

TEST_F(SocialTest, DamagedBoardsAreReplaced) {
    GivenInstalled(R"({"playerProperties": {"weeklyScore": 12}})");
    WriteFile(kFile, R"({"leaderboard": [{"na)");
    // Registered before the start, since the file is read and the error logged while the menu
    // comes up.
    ExpectError("leaderboardSave.json: ");
    EnterMenu();
    // The unreadable file is kept byte for byte under a second name before new boards take its
    // place.
    EXPECT_EQ(ReadFile(std::string(kFile) + ".bad"), R"({"leaderboard": [{"na)");
    EXPECT_EQ(Boards().leaderboard.size(), 200u);
    // Replacing damaged boards is no weekly renewal, so the player's own score must survive it.
    EXPECT_EQ(Player::ins().playerProperties.weeklyScore, 12);

    // A timestamp that cannot be read renews its own boards; the others may be short, or name no real avatar.
    Saved damaged = Boards();
    damaged.leaderboardTimestamp = "last Tuesday";
    damaged.leaderboard.clear();
    // The weekly timestamp stays readable, so this single entry is kept. Its avatar number -7 is
    // in no list, and the 1 after the name selects the female avatars.
    damaged.leaderboardWeekly = {{"Ghost", 1, 99, -7, "FR"}};
    WriteFile(kFile, WriteRecord(damaged, true));
    ComeBackAfter(60);
    EXPECT_EQ(Boards().leaderboard.size(), 200u);
    EXPECT_TRUE(LocalTimestamp::Parse(Boards().leaderboardTimestamp));
    Open("OnLeaderBoardButtonPressed");
    const auto rows = RowsOf(*Screen().content);
    // One rival and the player. Ghost has 99 points and Tester 12, so the player is second.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->avatarImage->sprite, Menu().spriteFemaleAvatarList[0]);
    EXPECT_EQ(Read(*rows[1]), "2|Tester|12");
}

TEST_F(SocialTest, AnOddProfileNeitherOverflowsNorLeavesTheFolders) {
    GivenInstalled(R"({"playerProperties": {"weeklyScore": 2147483647},
                       "Settings": {"Country": "../Icons/Star", "Avatar": 900, "Language": "XX"}})");
    ExpectError("sprite bulunamad");
    AllowError("Refused the resource path 'Pictures/");
    EnterMenu();
    // The lowest score is already the largest int, so the whole board is at that limit. Adding the
    // random spread without a cap would wrap into negative numbers.
    EXPECT_EQ(Boards().leaderboardWeekly.back().score, 2147483647);
    // A country without a name file of its own takes its names from the default pool.
    EXPECT_THAT(*Assets::Read("Data/DEFAULT.json"), testing::HasSubstr(Boards().leaderboardCountry.at(0).name));

    Open("OnLeaderBoardButtonPressed");
    // Two hundred rivals tie with the player and a tie ranks behind, so the player is outside the
    // listed places and appears in the separate row.
    const auto own = Screen().playerStaticGO->Get<UILeaderboardsItem>();
    EXPECT_FALSE(own->flagImage->IsEnabled());
    EXPECT_EQ(own->avatarImage->sprite, Menu().spriteCharacterAvatarList[0]);

    Open("Close");
    Open("OnSettingsButtonPressed");
    EXPECT_EQ(FindFirst<UIAvatar>()->avatarImage->sprite, Menu().spriteCharacterAvatarList[0]);
    EXPECT_EQ(FindFirst<UISettings>()->flagImage->sprite, Sprites::Find("Flags/GB"));
    Play("press OnEditProfileButtonClick\nwait 1");
    // Showing the first avatar in place of number 900 must not write that choice back into the
    // profile.
    EXPECT_EQ(SavedSetting("Avatar"), 900);
}

TEST_F(SocialTest, ThePlayerIsShownAtTheirRank) {
    GivenInstalled();
    EnterMenu();
    // Replaces the board in the running scene, so the expected places can be worked out by hand.
    Menu().leaderboardWeekly = Rivals(60, 1000);
    Open("OnLeaderBoardButtonPressed");
    // A tie ranks behind.
    for (const auto& [score, rank] : {std::pair{1001, 1}, {990, 3}, {980, 4}, {755, 26}, {511, 50}, {510, 51}}) {
        SCOPED_TRACE(rank);
        Player::ins().playerProperties.SetWeeklyScore(score);
        // Pressing the tab that is already chosen builds the list again with the new score. The
        // wait lets the scroll to the player's row finish.
        Play("press SelectType:Weekly\nwait 2.2");
        const auto rows = RowsOf(*Screen().content);
        ASSERT_EQ(rows.size(), 50u);
        for (int place = 1; place <= 50; ++place) {
            // Rivals behind the player move down by one. At rank 3, place 4 shows Rival 3 with 980
            // points.
            const int rival = place < rank ? place : place - 1;
            EXPECT_EQ(Read(*rows[place - 1]), place == rank
                                                  ? fmt::format("{}|Tester|{}", rank, score)
                                                  : fmt::format("{}|Rival {}|{}", place, rival, 1010 - 10 * rival));
            // The first three places keep their medal look even when the player holds one of them.
            EXPECT_EQ(rows[place - 1]->isPlayer, place == rank && rank > 3);
        }
        EXPECT_TRUE(rows[0]->isGold && rows[1]->isSilver && rows[2]->isBronze);
        // At rank 51 there is no own row to scroll to, so the list must rest at its top.
        EXPECT_TRUE(IsInView(rows[rank <= 50 ? rank - 1 : 0]->object()));
        EXPECT_EQ(Screen().playerStaticGO->IsActive(), rank > 50);
    }
    EXPECT_EQ(Read(*Screen().playerStaticGO->Get<UILeaderboardsItem>()), "50+|Tester|510");
}

TEST_F(SocialTest, TabsChooseTheBoardAndRestDuringTheFocusScroll) {
    GivenInstalled(R"({"Star": 600})");
    EnterMenu();
    Menu().leaderboardWeekly = Rivals(60, 1000, "Week");
    Menu().leaderboardWeeklyCountry = Rivals(60, 1000, "Home week");
    Menu().leaderboard = Rivals(60, 1000, "Ever");
    // These rivals end at 1410 points, so with 600 stars the player is not listed and this board
    // never scrolls by itself. On the "Ever" board the same stars give rank 42, far enough down to
    // need a scroll.
    Menu().leaderboardCountry = Rivals(60, 2000, "Home ever");
    const auto leaderAfter = [&](const std::string& button) {
        Play("press " + button);
        return RowsOf(*Screen().content).at(0)->playerNameText->GetText();
    };
    EXPECT_EQ(leaderAfter("OnLeaderBoardButtonPressed"), "Week 1");
    EXPECT_EQ(leaderAfter("SelectScope:Country"), "Home week 1");
    EXPECT_TRUE(Shows("United States"));
    // Choosing a type also returns the scope to the world; otherwise this would be "Home ever 1".
    EXPECT_EQ(leaderAfter("SelectType:TopPlayer"), "Ever 1");

    Play("wait 0.8");
    EXPECT_GT(Screen().scrollRect->Offset(), 0);
    EXPECT_FALSE(Observe::FindButton("SelectType:Weekly") || Observe::FindButton("SelectScope:Country"));

    // A board that is left before its focus is due does not scroll the next one.
    EXPECT_EQ(leaderAfter("SelectType:TopPlayer"), "Ever 1");
    EXPECT_EQ(leaderAfter("SelectScope:Country"), "Home ever 1");
    Play("wait 2");
    // An offset here could only come from the focus that was planned for the "Ever" board.
    EXPECT_EQ(Screen().scrollRect->Offset(), 0);
}

TEST_F(SocialTest, APooledListReusesItsRows) {
    GivenInstalled();
    EnterMenu();
    Object& viewport = Menu().canvas->Child("List", Box::Sized(900, 1320));
    auto& list = viewport.Add<ScrollViewPooling>();
    list.scrollRect = ScrollView::AddTo(viewport);
    list.content = list.scrollRect->content;
    list.itemPrefab = BuildLeaderboardRow;
    list.currentLeaderboard = Rivals(100, 1000);
    list.Initialize();
    // Position 1 is the top of the list and 0 its end. The frame after the jump lets the list hand
    // its rows to the entries now in view.
    const auto firstAndLastAt = [&](float position) {
        list.scrollRect->SetNormalizedPosition(position);
        game->Frame();
        // Twelve row objects serve all hundred entries at each position, so scrolling creates
        // none.
        EXPECT_EQ(list.content->Children().size(), 12u);
        const auto rows = RowsOf(*list.content);
        return Read(*rows.front()) + " " + Read(*rows.back());
    };
    // The second lap shows that rows taken from the end work again at the top, and that the
    // message about the end is logged once per arrival there. Logged counts over the whole run, so
    // it equals the lap.
    for (const int lap : {1, 2}) {
        EXPECT_EQ(firstAndLastAt(1), "1|Rival 1|1000 12|Rival 12|890");
        EXPECT_EQ(firstAndLastAt(0), "92|Rival 92|90 100|Rival 100|10");
        firstAndLastAt(-0.001f);
        EXPECT_EQ(Logged("Scroll'un sonuna"), lap);
    }
}

TEST_F(SocialTest, SwitchesAreSavedWhicheverWayTheSettingsAreLeft) {
    GivenInstalled();
    EnterMenu();
    // The state expected on opening: the switches start on. Each round flips it, so the check at
    // the top of the next round also proves that the last choice survived the restart.
    int value = 1;
    for (const char* leave : {"OnCloseButtonPressed", "SaveAndClose", "OnEditProfileButtonClick", //
                              "OnLocalizationButtonClick"}) {
        SCOPED_TRACE(leave);
        Open("OnSettingsButtonPressed");
        const auto screen = FindFirst<UISettings>();
        for (const auto& mark : {screen->soundOff, screen->musicOff, screen->vibrationOff, screen->pianoOff})
            EXPECT_EQ(mark->IsActive(), value == 0);

        value = 1 - value;
        Play("press OnSoundButtonClick\npress OnMusicButtonClick\npress OnVibrationButtonClick\n"
             "press OnPianoButtonClick");
        EXPECT_EQ(screen->pianoImage->color == kWhite, value == 1);
        // Sound and music are stored at the press, before the screen is left. The default of -1
        // keeps a missing key from passing as "off".
        EXPECT_EQ(StoredSettings::GetInt("sound_enabled", -1), value);
        EXPECT_EQ(StoredSettings::GetInt("music_enabled", -1), value);
        Open(leave);
        for (const char* key : {"SoundValue", "MusicValue", "VibrationStatus", "PianoValue"})
            EXPECT_EQ(SavedSetting(key), value) << key;
        ComeBackAfter(1);
    }
}

TEST_F(SocialTest, SwitchesAreSavedWhenTheGameIsClosedOnTheSettings) {
    GivenInstalled();
    EnterMenu();
    Play("press OnSettingsButtonPressed\npress OnSoundButtonClick\npress OnPianoButtonClick");
    // The settings are still open here, so none of their closing buttons has had a chance to save.
    game->Quit();
    EXPECT_EQ(SavedSetting("SoundValue"), 0);
    EXPECT_EQ(SavedSetting("PianoValue"), 0);
}

TEST_F(SocialTest, TheSettingsReachTheDevice) {
    struct Recorder : Device {
        void Vibrate(Haptic) override { ++vibrations; }
        void OpenWebPage(const std::string& address) override { pages.push_back(address); }
        void RequestStoreReview() override {}
        std::string RegionCode() const override { return ""; }

        int vibrations = 0;
        std::vector<std::string> pages;
    };
    GivenInstalled();
    EnterMenu();
    // Put in place after the menu is up, so it records only what the settings screen does. The
    // reference stays usable because Services holds the object.
    const Recorder& device = Services::Provide<Device, Recorder>();
    Play("press OnSettingsButtonPressed\npress OnDeleteAccountButton\npress OnRestoreButtonClick\nwait 1");
    EXPECT_THAT(device.pages, ElementsAre(testing::EndsWith("/Contact")));
    EXPECT_FALSE(Observe::FindButton("OnRestoreButtonClick"));

    Play("press OnVibrationButtonClick\npress SaveAndClose");
    const int vibrations = device.vibrations;
    // Without this the comparison below could pass with no vibration ever having happened.
    EXPECT_GT(vibrations, 0);
    Play("press OnSettingsButtonPressed");
    EXPECT_EQ(device.vibrations, vibrations);
}

TEST_F(SocialTest, AnyNameIsSavedAndShowsOnTheLeaderboard) {
    GivenInstalled(R"({"Settings": {"Name": ""}})");
    EnterMenu();
    std::string previous;
    // Closing the screen ends the edit, as Return does.
    for (const auto& [name, end] : {std::pair<std::string, std::string>{std::string(80, 'W'), "key Return"},
                                    {"<b>{0}</b> 👩🏽‍🚀🎉", "wait 0"},
                                    {"Алёна", "key Return"},
                                    {"さくら 美咲", "wait 0"}}) {
        Play("press OnSettingsButtonPressed\npress OnEditProfileButtonClick\npress OnEditButtonClicked");
        // Presses once per byte, which is at least once per character: "Алёна" has 5 letters but
        // 10 bytes. The surplus presses meet an empty field.
        for (std::size_t i = 0; i < previous.size(); ++i)
            Play("key Backspace");
        Play("type " + name + "\n" + end + "\npress OnCloseButtonClicked\nwait 0.6");
        EXPECT_EQ(FindFirst<UISettings>()->profileNameText->GetText(), name);
        Play("press SaveAndClose");

        ComeBackAfter(1);
        Open("OnLeaderBoardButtonPressed");
        Text& shown = *Screen().playerStaticGO->Get<UILeaderboardsItem>()->playerNameText;
        EXPECT_TRUE(shown.IsLive());
        EXPECT_EQ(shown.GetText(), name);
        // Even eighty wide letters must end inside the label's own box, while the text itself
        // stays uncut.
        EXPECT_LE(shown.Layout().end.x, shown.object().Area().max.x);
        Play("press Close");
        previous = name;
    }
}

TEST_F(SocialTest, TheNameFieldScrollsToShowWhatIsTyped) {
    GivenInstalled(R"({"Settings": {"Name": ""}})");
    EnterMenu();
    Play("press OnSettingsButtonPressed\npress OnEditProfileButtonClick\nwait 1\npress OnEditButtonClicked");
    const TextInput& field = *FindFirst<UIEditProfile>()->nameInputField;
    Text& label = *field.label;
    const Canvas& canvas = *Canvas::Of(label.object());
    // The label moves as the field scrolls, but its parent stays in place and marks the visible
    // part.
    const Rect window = canvas.ScreenArea(*label.object().Parent());
    // Whether the character is wholly within the part of the field that is not clipped.
    const auto shows = [&](std::size_t index) {
        const TextLayout& layout = label.Layout();
        if (index >= layout.glyphs.size())
            return false;
        const float right = index + 1 < layout.glyphs.size() ? layout.glyphs[index + 1].pen.x : layout.end.x;
        const auto onScreen = [&](float x) { return canvas.ToScreen(label.object().PointToWorld({x, 0, 0})).x; };
        return onScreen(layout.glyphs[index].pen.x) >= window.min.x - 0.5f && onScreen(right) <= window.max.x + 0.5f;
    };

    const std::string name = "Alexandria Wilhelmina Montgomery-Fairweather";
    const auto presses = [](std::size_t count, const std::string& key) {
        std::string keys;
        for (std::size_t i = 0; i < count; ++i)
            keys += "key " + key + "\n";
        return keys;
    };
    struct Step {
        std::string keys;
        std::size_t caret;
        std::size_t length;
        bool startShown;
    };
    const std::size_t all = name.size();
    // The name has 44 characters. With the caret at 10 the start is still in view, and at 34 it
    // has scrolled out. Backspace leaves 43, and the typed r restores the last letter, so the name
    // saved below is complete again.
    for (const auto& [keys, caret, length, startShown] : {Step{"type " + name, all, all, false},
                                                          {"key Home", 0, all, true},
                                                          {presses(10, "Right"), 10, all, true},
                                                          {presses(24, "Right"), 34, all, false},
                                                          {"key End\nkey Backspace", all - 1, all - 1, false},
                                                          {"type r", all, all, false}}) {
        SCOPED_TRACE(caret);
        Play(keys + "\nwait 0.1");
        EXPECT_EQ(field.caretPosition, caret);
        EXPECT_EQ(label.Layout().glyphs.size(), length) << "Nothing is cut off";
        EXPECT_TRUE(shows(caret == 0 ? 0 : caret - 1)) << "The character before the caret is in view";
        const Rect caretArea = canvas.ScreenArea(*field.caret);
        EXPECT_EQ(window.Intersect(caretArea), caretArea);
        EXPECT_EQ(shows(0), startShown);
    }
    Play("key Return");
    EXPECT_EQ(SavedSetting("Name"), name);

    // A name that fits again is in the middle of the field.
    Play("press OnEditButtonClicked\nkey End\n" + presses(all - 10, "Backspace") + "wait 0.1");
    EXPECT_EQ(label.GetText(), "Alexandria");
    const TextLayout& layout = label.Layout();
    const auto onScreen = [&](float x) { return canvas.ToScreen(label.object().PointToWorld({x, 0, 0})).x; };
    // Compares the gap on the left with the gap on the right; equal gaps within two pixels mean
    // the text is centred.
    EXPECT_NEAR(onScreen(layout.glyphs.front().pen.x) - window.min.x, window.max.x - onScreen(layout.end.x), 2);
}

TEST_F(SocialTest, APickedAvatarIsSavedAtOnce) {
    GivenInstalled(R"({"Settings": {"Avatar": 29}})");
    EnterMenu();
    Play("press OnSettingsButtonPressed\npress OnEditProfileButtonClick\nwait 1.5");
    // Collects cells that are both framed and wholly in view. A single id therefore proves that
    // only one avatar is selected and that the list has scrolled to it.
    const auto framed = [] {
        std::vector<int> ids;
        for (const auto& cell : FindAll<UIAvatar>())
            if (cell->selectedBorder->IsActive() && IsInView(cell->object()))
                ids.push_back(cell->avatarID);
        return ids;
    };
    EXPECT_THAT(framed(), ElementsAre(29));
    Open("OnClick:22");
    EXPECT_THAT(framed(), ElementsAre(22));
    // Read while the edit screen is still open, so the press itself must have saved the choice.
    EXPECT_EQ(SavedSetting("Avatar"), 22);
    Open("OnCloseButtonClicked");
    EXPECT_EQ(FindFirst<UIAvatar>()->avatarImage->sprite, Menu().spriteCharacterAvatarList[22]);
}

TEST_F(SocialTest, ALanguageChangesTheTextsOnScreenAndStays) {
    GivenInstalled();
    EnterMenu();
    Play("press OnSettingsButtonPressed\npress OnLocalizationButtonClick\nwait 0.6\npress OnClickLanguageButton:DE");
    EXPECT_TRUE(Shows("Sprache"));
    // The texts of the menu have to change along with the language screen, without a restart.
    EXPECT_THAT(Observe::Texts(), testing::Contains(testing::AnyOf("Spielen", "SPIELEN")));
    EXPECT_EQ(SavedSetting("Language"), "DE");
    for (const auto& button : FindAll<UILanguageButton>())
        EXPECT_EQ(button->selectedBorder->IsActive(), button->languageCode == "DE");

    Open("OnCloseButtonPressed");
    EXPECT_EQ(FindFirst<UISettings>()->flagImage->sprite, Sprites::Find("Flags/DE"));
    Play("press SaveAndClose");
    ComeBackAfter(1);
    Open("OnLeaderBoardButtonPressed");
    EXPECT_TRUE(Shows("Vereinigte Staaten"));
}

TEST_F(SocialTest, TheGameSpeaksTheLanguageOfTheProfileWhereverItComesFrom) {
    struct Case {
        const char* device;
        bool fromCloud;
        const char* rememberedLanguage; ///< By the device, from an earlier choice.
    };
    // The profile says DE each time. It is met by a device that remembers nothing, by one that
    // remembers FR and gets the profile from the cloud, and by one that has both locally; the
    // profile must win in all three.
    for (const auto& [device, fromCloud, remembered] :
         {Case{"new", true, nullptr}, {"other", true, "FR"}, {"old", false, "FR"}}) {
        SCOPED_TRACE(device);
        Kill();
        options.application.dataFolder = folder / device;
        std::filesystem::create_directories(options.application.dataFolder);
        GivenInstalled(R"({"Settings": {"Language": "DE"}})");
        if (remembered)
            WriteFile("settings.json", fmt::format(R"({{"LDR_CLEAN": 1, "language": "{}"}})", remembered));
        if (fromCloud) {
            std::filesystem::create_directories(options.services.cloudFolder = folder / "cloud");
            // Moved, not copied, so the device has no local profile and can only get it from the
            // cloud. The second cloud case replaces the file of the first.
            std::filesystem::rename(options.application.dataFolder / "saveData.json",
                                    options.services.cloudFolder / "PLAYER_DATA_JSON");
        }
        EnterMenu();
        EXPECT_TRUE(Shows("SPIELEN"));
        Open("OnSettingsButtonPressed");
        EXPECT_TRUE(Shows("Einstellungen"));
        EXPECT_EQ(FindFirst<UISettings>()->flagImage->sprite, Sprites::Find("Flags/DE"));
        Play("press OnLocalizationButtonClick\nwait 0.6");
        for (const auto& button : FindAll<UILanguageButton>())
            EXPECT_EQ(button->selectedBorder->IsActive(), button->languageCode == "DE") << button->languageCode;
        EXPECT_TRUE(Shows("Sprache"));
        // Otherwise the next case, which is meant to be local only, would still find the cloud
        // profile.
        options.services.cloudFolder.clear();
    }
}

} // namespace

namespace {

/// Sets the device's language and region for as long as it lives.
class OnDevice {
public:
    // The member is initialised before the body runs, so it holds the earlier locale when Set
    // replaces it.
    explicit OnDevice(const char* tag) : previous_(icu::Locale::getDefault()) { Set(icu::Locale(tag)); }
    ~OnDevice() { Set(previous_); }
    // A copy would restore the locale a second time, at the end of its own life.
    OnDevice(const OnDevice&) = delete;
    OnDevice& operator=(const OnDevice&) = delete;

private:
    // ICU's default locale is shared by the whole process, so a change left behind would reach the
    // tests that follow.
    static void Set(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale, status);
    }
    icu::Locale previous_;
};

TEST_F(SocialTest, NumbersAndTextsAreInTheGamesLanguageWhateverTheDevicesIs) {
    const struct {
        const char* device;
        // The device's language where the game has it, as for German and Turkish, and English
        // otherwise.
        const char* spoken; ///< What a new profile speaks.
    } cases[] = {{"ar_EG", "EN"}, {"fa_IR", "EN"}, {"he_IL", "EN"}, {"zh_CN", "EN"}, {"de_DE", "DE"}, {"tr_TR", "TR"}};
    for (const auto& [device, spoken] : cases) {
        SCOPED_TRACE(device);
        // Declared before the start, so the game comes up under this locale; the earlier one
        // returns at the end of each round.
        const OnDevice language(device);
        Kill();
        options.application.dataFolder = folder / device;
        std::filesystem::create_directories(options.application.dataFolder);
        // No profile has been written to this folder, so the game has to create one and choose its
        // language from the device.
        Start();
        Play("wait 1");
        EXPECT_EQ(SavedSetting("Language"), spoken) << "the profile speaks what is shown";
        EXPECT_EQ(Localization::Language(), spoken);

        Kill();
        // This profile names no language and counts as English, even on the German device: 1500
        // coins read "1.5K" with a point. Egyptian Arabic and Persian locales have digits of their
        // own in ICU, which must not appear either.
        GivenInstalled(R"({"playerProperties": {"coin": 1500}})");
        EnterMenu();
        const Text& coins = *FindFirst<BuyCoinsBar>()->numCoinsText;
        EXPECT_EQ(coins.GetText(), "1.5K");
        Play(
            "press OnSettingsButtonPressed\npress OnLocalizationButtonClick\nwait 0.6\npress OnClickLanguageButton:DE");
        // The same label changes to the German decimal comma while the screen stays open.
        EXPECT_EQ(coins.GetText(), "1,5K");
        Play("press OnClickLanguageButton:EN");
        EXPECT_EQ(coins.GetText(), "1.5K");
    }
}

} // namespace
