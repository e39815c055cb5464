/*
 * Plays whole visits to the menu scene in a running game and checks what the player would find
 * there: sequences played, panels shown, city, road sign, suitcase and popups. Visit starts a game
 * from a profile with a given level and stops on the menu's first frame, which leaves a test time
 * to swap level data or set lives before the menu acts on them. From there tests wait, press or
 * tap, and read the result through the singletons and the log. Those singletons belong to the
 * running game, so the helpers that use them need a Visit first.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Device.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Menu/Decorations/BirdMovement.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/MenuPlayButton.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Menu/UI/UIFaderController.h"
#include "Game/Menu/UI/UILevelLocation.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/Popup.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

#include <climits>

namespace {

// How the player came to the menu. Launch keeps the visit that the start of the game leads to,
// while the others load the scene a second time with the manager's flags set.
enum class Way { Launch, Tutorial, Win, Loss };

// Does nothing on the device except count the review requests, which the visit test reads back.
struct CountingDevice : Device {
    void Vibrate(Haptic) override {}
    void OpenWebPage(const std::string&) override {}
    void RequestStoreReview() override { ++reviews; }
    std::string RegionCode() const override { return "US"; }

    int reviews = 0;
};

class MenuTest : public LevelTest {
protected:
    /// Ends on the first frame of the menu.
    void Visit(int level, Way way = Way::Launch) {
        // Ends the game of an earlier call first, so a test may call Visit in a loop and get a new
        // start with a new profile each time.
        game.reset();
        // The doubled braces come out as single ones: level 11 gives {"Level": 11, "Star": 4}.
        GivenProfile(fmt::format(R"({{"Level": {}, "Star": 4}})", level));
        Start();
        Services::Provide<Device, CountingDevice>();
        Play("until scene MenuScene");
        if (way == Way::Launch)
            return;
        // Set before the reload, so that the second visit finds them. Loss leaves both false.
        MenuManager::Instance()->isReturn = way == Way::Win;
        MenuManager::Instance()->isTutorial = way == Way::Tutorial;
        // Leaves before the first visit has begun, as if it had been a level.
        KillTweens(*MenuManager::Instance());
        Scenes::Load("MenuScene");
        // One frame after the load brings the caller to the same point as Launch.
        game->Frame();
    }

    /// Plays until the suitcase has shut, and counts by kind what flew into it.
    std::map<std::string, int> WatchFill() {
        // Keyed by item id because the same object is seen on many polls while it flies; each id
        // must count once.
        std::map<std::string, std::string> kindById;
        // The condition does two jobs: every poll records the objects in flight, and the wait ends
        // when the lid begins to close.
        game->WaitUntil("the lid", [&] {
            for (const auto& item : FindAll<ObjectForMatch>())
                kindById[item->myData.ItemID] = item->myParent->name;
            return Road().animator->CurrentState() == "ClosingSuitCase";
        });
        // An object still present now would have been left outside the closed suitcase.
        EXPECT_FALSE(FindFirst<ObjectForMatch>()) << "the lid shut too early";
        std::map<std::string, int> counts;
        for (const auto& [id, kind] : kindById)
            ++counts[kind];
        return counts;
    }

    // Gives a number of starts read from the log, so a sequence that ran twice shows up as 2.
    int Played(const std::string& sequence) const { return Logged("Starting Sequence: " + sequence + "."); }
    static RoadManager& Road() { return *RoadManager::Instance(); }
    static UIFaderController& Faders() { return *UIFaderController::Instance(); }
    // Alpha has to be exactly 1, so a panel that is still fading counts as not shown.
    static bool IsShown(Ref<UIFader> fader) { return fader->object().IsActive() && fader->canvasGroup->alpha == 1; }
    static std::string Location() { return FindFirst<UILevelLocation>()->locationText->GetText(); }
    // Joins city and level with a slash, so a sign without a level reads "London/".
    static std::string Sign() {
        return Road().roadSignEndText->GetText() + "/" + Road().roadSignEndLevelText->GetText();
    }
};

// One arrival and what the menu must show once it has settled. An empty special means that none of
// the three special sequences may play.
struct VisitCase {
    const char* name;
    int level;
    Way way;
    const char* city;
    const char* sign;
    std::string special = {}; ///< The one sequence that only some visits play.
};

struct MenuVisitTest : MenuTest, testing::WithParamInterface<VisitCase> {};

TEST_P(MenuVisitTest, EndsWithNoSequenceWaitingAndAllThatIsDueShown) {
    const VisitCase& visit = GetParam();
    Visit(visit.level, visit.way);
    // Only a drive to a new city plays DestinationStart. It holds back the play button and needs
    // the longer wait below, as the drive itself takes about 8 seconds.
    const bool drives = visit.special == "DestinationStart";
    game->Wait(1.2);
    EXPECT_EQ(Observe::FindButton("OnPlayButtonPressed").has_value(), !drives);
    game->Wait(drives ? 11 : 5);

    EXPECT_FALSE(SequenceManager::Instance()->IsRunning());
    // The comparison yields 1 for the expected sequence and 0 for the rest, so this also fails
    // when a sequence plays twice.
    for (const char* sequence : {"AfterTutorial", "FillObjects", "DestinationStart"})
        EXPECT_EQ(Played(sequence), sequence == visit.special) << sequence;
    EXPECT_EQ(Played("DestinationComplete"), drives);
    const UIFaderController& faders = Faders();
    for (const auto& fader : {faders.playButton, faders.shopButton, faders.leaderboardButton, faders.settingButton,
                              faders.levelLocationPanel, faders.lockEventPanel, faders.coinPanel, faders.livesPanel,
                              faders.dutyFree, faders.roadSign, faders.gorilla, faders.thor, faders.chestRed})
        EXPECT_TRUE(IsShown(fader)) << fader->object().name;
    // The one panel here that depends on the level: it is due from level 2 on.
    EXPECT_EQ(IsShown(faders.chestPurple), visit.level > 1);
    EXPECT_FALSE(faders.welcomeToPanel->object().IsActive());
    EXPECT_EQ(Location(), visit.city);
    EXPECT_EQ(Sign(), visit.sign);
    EXPECT_TRUE(Road().car_SuitCase->IsActive());
    EXPECT_EQ(Road().animator->CurrentState(), "Default");
    EXPECT_EQ(bool(FindFirst<BirdMovement>()), visit.way != Way::Win);
    // The visit has to use the flag up, or the next one would count as a return from the tutorial
    // too.
    EXPECT_FALSE(MenuManager::Instance()->isTutorial);
    // A review is due once at level 11, for the win and the plain launch alike. The cast holds
    // because Visit provided this very type.
    EXPECT_EQ(static_cast<CountingDevice&>(Services::Get<Device>()).reviews, visit.level == 11);
}

// Level 10 still belongs to London and level 11 opens Amsterdam, so a win plays FillObjects at 10
// but DestinationStart at 11. A win at level 1 plays neither, as there is no city to drive from.
// The last city's sign points back to London without a level, and the two extreme integers must
// settle on the first and last city.
const VisitCase kVisits[] = {
    {"First", 1, Way::Launch, "London", "Amsterdam/Level 11"},
    {"AfterTheTutorial", 2, Way::Tutorial, "London", "Amsterdam/Level 11", "AfterTutorial"},
    {"AfterAWin", 10, Way::Win, "London", "Amsterdam/Level 11", "FillObjects"},
    {"AfterALoss", 21, Way::Loss, "Berlin", "Paris/Level 31"},
    {"WinAtTheFirstCity", 1, Way::Win, "London", "Amsterdam/Level 11"},
    {"WinIntoACity", 11, Way::Win, "Amsterdam", "Berlin/Level 21", "DestinationStart"},
    {"RestartInACity", 11, Way::Launch, "Amsterdam", "Berlin/Level 21"},
    {"WinIntoTheLastCity", 221, Way::Win, "Tokyo", "London/", "DestinationStart"},
    {"BeyondTheLastCity", INT_MAX, Way::Win, "Tokyo", "London/", "FillObjects"},
    {"BelowTheFirstLevel", INT_MIN, Way::Win, "London", "Amsterdam/Level 11"},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, MenuVisitTest, testing::ValuesIn(kVisits), [](const auto& each) { return each.param.name; });

TEST_F(MenuTest, TheDriveKeepsTheRoadWholeAndEndsInTheMiddleOfTheNewCity) {
    Visit(31, Way::Win);
    game->Wait(0.6);
    const double start = Clock::Now();
    const std::size_t backLayer = Road().backRoadParent->Children().size();
    float widestGap = 0;
    // Polls during the whole drive, so a gap that opens for a single frame is caught as well.
    game->WaitUntil("the welcome", [&] {
        std::vector<float> places;
        for (const auto& segment : Road().roadSegments)
            places.push_back(segment->Position().x);
        // Sorted because the order in the list need not be the order on screen.
        std::ranges::sort(places);
        const float width = Road().roadSegments[0]->Size().x;
        // Measures road missing left of x = 0 and between neighbours. With width 10 and places -4,
        // 6.5 and 16.5 the candidates are -4, 0.5 and 0, so the gap is 0.5. Overlaps are negative
        // and never raise the result, which starts at 0.
        widestGap = std::max({widestGap, places[0], places[1] - places[0] - width, places[2] - places[1] - width});
        return IsShown(Faders().welcomeToPanel);
    });
    EXPECT_NEAR(Clock::Now() - start, 8, 1);
    EXPECT_LT(widestGap, 0.002f);
    EXPECT_EQ(backLayer, 7);
    EXPECT_NEAR(FindObject("Paris")->Position().x, 0, 0.3f);
    EXPECT_NE(Road().wheels[0]->LocalRotation(), Euler(0, 90, 0));
    EXPECT_TRUE(Road().confeties[0]->IsActive());
    EXPECT_TRUE(Shows("Paris"));
    EXPECT_FALSE(Observe::FindButton("OnPlayButtonPressed"));
}

TEST_F(MenuTest, ASlowFrameCannotCarryTheCarPastItsDestination) {
    Visit(31, Way::Win);
    game->Wait(0.6);
    // Each frame now covers 25 times the time, so a single step may reach beyond the destination.
    // The arrival must still be noticed, and once only.
    Clock::SetScale(25);
    game->Wait(1);
    EXPECT_EQ(Played("DestinationComplete"), 1);
}

TEST_F(MenuTest, TheSuitcaseTakesFifteenObjectsOfTheLevelWonGoalsFirst) {
    Visit(6, Way::Win);
    // At level 6 the level just won is 5, which has index 4. Replacing it here works because Visit
    // stops before the filling reads it.
    LevelDataManager::Instance()->levels.data.at(4) =
        std::make_shared<LevelDataItem>(Level({{"Duck", 3}, {"Crab", -3}, {"Apple", 2}}, {{"Dice", 20}, {"Mug", 3}}));
    const double start = Clock::Now();
    // Duck 3 and Apple 2 come first as goals, and the negative Crab adds nothing. That leaves 15 -
    // 5 = 10 places, which Dice fills before Mug gets a turn.
    EXPECT_EQ(WatchFill(), (std::map<std::string, int>{{"Duck", 3}, {"Apple", 2}, {"Dice", 10}}));
    EXPECT_NEAR(Clock::Now() - start, 4.5, 0.5);
}

TEST_F(MenuTest, TheSuitcaseShutsWhenTemplatesAreMissing) {
    AllowError("Gone");
    ExpectError("ITEM NOT FOUND IN RESOURCE");
    // With 2 ducks something still flies; with 0 nothing does, and the lid must close all the
    // same. The lookup below then gives 0 for the absent key.
    for (const int ducks : {2, 0}) {
        Visit(2, Way::Win);
        LevelDataManager::Instance()->levels.data.at(0) =
            std::make_shared<LevelDataItem>(Level({{"Duck", ducks}, {"Gone", 9}}));
        EXPECT_EQ(WatchFill()["Duck"], ducks);
    }
}

TEST_F(MenuTest, TheLuggageArrivesOnlyAfterTheTutorialWithTheFirstLevelsObjects) {
    // Level 40 shows that the tutorial's luggage comes from index 0 and not from the level before
    // the current one.
    Visit(40, Way::Tutorial);
    LevelDataManager::Instance()->levels.data.at(0) = std::make_shared<LevelDataItem>(Level({{"Duck", 3}}));
    game->Wait(0.55);
    EXPECT_EQ(Road().animator->CurrentState(), "FallingProps");
    EXPECT_EQ(WatchFill(), (std::map<std::string, int>{{"Duck", 3}}));
}

TEST_F(MenuTest, TheSignAndThePanelFollowTheLanguage) {
    Visit(300);
    game->Wait(1);
    // Switched while the menu is open: both texts must change without a new visit.
    Localization::SetLanguage("RU");
    EXPECT_EQ(Sign(), "Лондон/");
    EXPECT_EQ(Location(), "Токио");
}

TEST_F(MenuTest, TheLevelPanelShowsTheLabelThatTheLevelListGives) {
    Visit(4);
    game->Wait(1.2);
    const auto panel = FindFirst<UILevelLocation>();
    EXPECT_EQ(panel->difficultyText->GetText(), "HARD");
    // The label alone decides, whatever the goals.
    auto& levels = LevelDataManager::Instance()->levels.data;
    for (const auto& [label, shown] : {std::pair{"VeryHard", "VERY HARD"}, {"Easy", "EASY"}, {"", ""}}) {
        // The list holds its levels as const, so a label is changed by altering a copy and putting
        // that in the level's place.
        LevelDataItem relabelled = *levels.at(3);
        relabelled.difficulty = label;
        levels.at(3) = std::make_shared<const LevelDataItem>(relabelled);
        panel->InitializeDifficulty();
        EXPECT_EQ(panel->difficultyText->GetText(), shown) << label;
    }
}

TEST_F(MenuTest, EveryCityAndItsCountrysideCanBeBuiltAndIsNamed) {
    Visit(2);
    game->Wait(1);
    ASSERT_EQ(Road().roadDatas.size(), 12);
    // With the list turned round each city must still be found, so the lookup cannot lean on
    // ascending order.
    std::ranges::reverse(Road().roadDatas);
    for (const Roads& entry : Road().roadDatas) {
        // Asks for a level late in the city's stretch: a transitionLevel of 11 gives 20, which
        // must still build that entry's own city.
        Road().SpawnBackRoads(entry.transitionLevel + 9);
        const std::string& term = Road().startCity->Get<City>()->cityName;
        EXPECT_EQ(term, entry.roadData.startCityPrefab.cityName);
        EXPECT_TRUE(Localization::Has(term)) << term;
    }
}

TEST_F(MenuTest, BirdsPerchInTheCityAndTheSkyIsRecycled) {
    Visit(2);
    game->Wait(1);
    Ref<BirdMovement> bird;
    game->WaitUntil("a bird on a roof", [&] {
        // Keeps a bird once one is seen waiting; the others leave the reference as it was.
        for (const auto& each : FindAll<BirdMovement>())
            bird = each->IsWaiting() ? each : bird;
        return bool(bird);
    });
    EXPECT_LT(glm::distance(bird->object().Position(), Road().startCity->Get<City>()->cityIdlePositions[0]->Position()),
              0.01f);
    game->WaitUntil("it to leave", [&] { return !bird->object().IsActive(); });

    // Counted after the bird has left. The same count a minute later means that what crosses the
    // sky is reused and does not pile up.
    const std::size_t objects = World::Get().ObjectCount();
    game->Wait(60);
    EXPECT_EQ(World::Get().ObjectCount(), objects);
    EXPECT_TRUE(FindFirst<BirdMovement>());
}

/// With bare popups behind the play buttons.
struct MenuPlayTest : MenuTest {
    void VisitWithLives(int lives) {
        Visit(2);
        for (const char* path : {"Popups/UIBuyLifePopup", "Popups/UIStartGamePopup"})
            Templates::Register(path, [](Object& root) { root.Add<Popup>(); });
        // Set after Visit, whose profile names no lives, and before the wait in which the menu
        // gets going.
        Player::ins().playerProperties.live = lives;
        game->Wait(1);
    }
};

TEST_F(MenuPlayTest, PlayNeedsALifeOrUnlimitedLives) {
    // The last pair has no life but unlimited time, which must open the start popup just as a life
    // does.
    for (const auto& [lives, unlimited] : {std::pair{1, false}, {0, false}, {0, true}}) {
        VisitWithLives(lives);
        if (unlimited)
            EndlessLife::Instance()->AddEndlessTime(600);
        Play("press OnPlayButtonPressed\nwait 1");

        const bool starts = lives > 0 || unlimited;
        EXPECT_THAT(Observe::Popups(), testing::ElementsAre(starts ? "UIStartGamePopup" : "UIBuyLifePopup"));
        EXPECT_EQ(IsShown(Faders().playButton), !starts);
        EXPECT_EQ(IsShown(Faders().dutyFree), !starts);
        // Opening the popup costs nothing; the number of lives must be unchanged.
        EXPECT_EQ(Player::ins().playerProperties.live, lives);
    }
}

TEST_F(MenuPlayTest, ThePlainPlayButtonGoesByTheStoredSetting) {
    for (const int stored : {1, 0}) {
        // The player's lives are set opposite to the stored number, so the popup shows which of
        // the two the button went by: stored 1 with 0 lives must still start.
        VisitWithLives(1 - stored);
        StoredSettings::SetInt("num_lives", stored);
        NewObject("Button").Add<MenuPlayButton>().OnButtonPressedDelayed(0.2f);
        game->Wait(0.3);
        EXPECT_THAT(Observe::Popups(), testing::ElementsAre(stored > 0 ? "UIStartGamePopup" : "BuyLivesPopup"));
    }
}

struct TwoTapsCase {
    const char* name;
    const char* first;
    const char* second;
    const char* opens;
};

struct TwoTapsTest : MenuTest, testing::WithParamInterface<TwoTapsCase> {};

TEST_P(TwoTapsTest, OpenOnePopup) {
    const TwoTapsCase& taps = GetParam();
    Visit(12);
    Play("until button OnThorButtonPressed\nuntil button OnEventButtonPressed\nwait 1");
    // Both points are looked up before the first tap, because the popup it opens may hide the
    // second button. Tapping by position then acts as a finger would.
    const auto first = Observe::FindButton(taps.first);
    const auto second = Observe::FindButton(taps.second);
    ASSERT_TRUE(first && second);
    Play(fmt::format("tap {} {}\ntap {} {}\nwait 1", first->point.x, first->point.y, second->point.x, second->point.y));
    EXPECT_THAT(Observe::Popups(), testing::ElementsAre(taps.opens));
}

// In each row but the last the first tap wins. Buying lives when they are full opens nothing, so
// there the second tap gets its popup.
const TwoTapsCase kTwoTaps[] = {
    {"SettingsThenLeaderboards", "OnSettingsButtonPressed", "OnLeaderBoardButtonPressed", "UISettingsPopup"},
    {"EventThenOffer", "OnEventButtonPressed", "OnThorButtonPressed", "EventPopup"},
    {"PlayThenShop", "OnPlayButtonPressed", "OnBuyButtonPressed:Shop", "UIStartGamePopup"},
    {"ShopThenPlay", "OnBuyButtonPressed:Shop", "OnPlayButtonPressed", "UIBuyCoinsPopup"},
    {"FullLivesThenCoins", "OnBuyButtonPressed:Lives", "OnBuyButtonPressed:Coins", "UIBuyCoinsPopup"},
};

INSTANTIATE_TEST_SUITE_P(, TwoTapsTest, testing::ValuesIn(kTwoTaps), [](const auto& each) { return each.param.name; });

TEST_F(MenuTest, ALevelCanBeStartedWhileTheSuitcaseFills) {
    Visit(4, Way::Win);
    game->Wait(1.2);
    // The filling takes about 4.5 seconds and is still going on at 1.2. Reaching the game scene
    // within a second shows that the start does not wait for the lid.
    SequenceManager::Instance()->StartSpecificSequence("StartGame");
    game->Wait(1);
    EXPECT_EQ(Scenes::Current(), "GameScene");
}

} // namespace
