/*
 * Runs a booted game and checks how each kind of ground creature arrives, idles, acts on a tap and
 * leaves. A test enters a small level built for it, has the spawner release a chosen creature,
 * taps it through the screen and lets frames pass until something has happened, with the level's
 * invariants checked on the way. The outcome is read from the scene: marked objects, kinds left on
 * the field, the bar, goals, cards and popups. The level must be entered before a creature is
 * summoned, since the spawner is looked up in the running scene.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/GroundBoosters/Egglet.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosterListener.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/QuestContainerUI.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/Autoplay.h"
#include "Playtest/Invariants.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

#include <ranges>

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

// The values count up from 10, so Fish is 12 and Chicken 15, and must equal the boosterID in the
// spawner's data: Summon searches by them and uses what it finds without a check. The enum is
// unscoped, which lets a value serve as the plain id in a level's floorBoosters.
enum Kind { Mushroom = 10, EggHead, Fish, Shell, Snowball, Chicken };
constexpr std::array kAllKinds{Mushroom, EggHead, Fish, Shell, Snowball, Chicken};
/// A few frames.
constexpr double kSlack = 0.09;

class CreaturesTest : public LevelTest {
protected:
    CreaturesTest() { Boot(); }

    /// Lets the spawner release one now, and waits `seconds`.
    Ref<GroundBoosters> Summon(Kind kind, double seconds = 2.5) {
        const auto spawner = FindFirst<GroundBoosterListener>();
        const auto id = [](const GroundBoosterData& data) { return data.boosterData->boosterID; };
        // With a single entry in the list, the random choice can give only this kind. The list
        // stays replaced afterwards, so each further call sets it anew.
        spawner->availableGroundBoosters = {*std::ranges::find(spawner->boosterDatas, kind, id)};
        spawner->SpawnRandomObject(1);
        const auto creature = FindAll<GroundBoosters>().back();
        game->Wait(seconds);
        return creature;
    }

    // Goes through the screen like a player's finger. If no point reaches the creature, value()
    // throws and the test fails there. The reference comes back unchanged so that calls nest, as
    // in UntilGone(Tap(Summon(Fish))).
    Ref<GroundBoosters> Tap(Ref<GroundBoosters> creature) {
        game->Tap(LevelView::PointThatReaches(creature->object()).value());
        return creature;
    }

    /// Plays, checking the level's invariants, and returns the seconds that it took.
    double Until(const std::function<bool()>& done) {
        const double start = Clock::Now();
        // The comma runs the invariant check first and then yields done(), so every poll checks
        // the level, the last one included.
        game->WaitUntil("the creature", [&] { return invariants_.Check(), done(); });
        return Clock::Now() - start;
    }
    double UntilGone(Ref<Component> creature) {
        return Until([&] { return !creature; });
    }

    static GameManager::Objects Claimed() {
        auto items = FindAll<ObjectForMatch>();
        std::erase_if(items, [](const auto& item) { return !item->myData.OnMarkedFromBooster; });
        return items;
    }

    // An object with a place in the bar has another PlacedIndex and drops out of the count
    // although it still exists. With three of six apples gone from the field, the answer is 3.
    static int OnField(const std::string& kind) {
        return int(std::ranges::count_if(FindAll<ObjectForMatch>(), [&](const auto& item) {
            return item->myData.CategoryID == kind && item->myData.PlacedIndex == ObjectForMatch::kOnField;
        }));
    }

    static std::vector<int> CardCounts() {
        std::vector<int> counts;
        for (const auto& card : FindAll<QuestContainerUI>())
            counts.push_back(card->Count());
        return counts;
    }

    static bool IsOffScreen(const Object& object) {
        const float x = Camera::Main()->WorldToScreen(object.Position()).x;
        return x < -50 || x > float(Screen::Get().size.x) + 50;
    }

    static LevelDataItem DeepPile() {
        return Level({{"Duck", 18}, {"Donut", 18}}, {{"Apple", 21}, {"BeachBall", 21}, {"Suitcase", 21}, {"Dice", 21}},
                     300);
    }

private:
    Invariants invariants_;
};

TEST_F(CreaturesTest, ThreeComeEarlyAndTheRestAtIntervalsThroughAFreeze) {
    LevelDataItem level = Level({{"Duck", 3}}, {}, 40);
    // Five creatures should come of this: three fish and two chickens. The id 99 belongs to no
    // creature here and a count of -1 asks for none, so neither may add to the schedule or hold it
    // up.
    level.floorBoosters = {{Fish, 3}, {99, 4}, {Mushroom, -1}, {Chicken, 2}};
    EnterLevel(level, 0);
    const double start = Clock::Now();
    Play("wait 0.5");
    // The fifth creature is due after 52 seconds at the latest, still within the freeze, so
    // arrivals that hung on the level's clock would come too late.
    TimeManager::Instance()->FreezeTime(60, nullptr);
    std::vector<double> times;
    for (std::size_t count = 1; count <= 5; ++count) {
        Until([&] { return FindAll<GroundBoosters>().size() >= count; });
        times.push_back(Clock::Now() - start);
    }
    const auto between = [](double from, double to) { return AllOf(Ge(from - kSlack), Le(to + kSlack)); };
    // The first three fall into slots of four seconds each. The fourth is measured from the
    // level's start, the fifth from the fourth: if that came at 25 seconds, the window is 35 to
    // 45.
    EXPECT_THAT(times, ElementsAre(between(0, 4), between(4, 8), between(8, 12), between(22, 32),
                                   between(times[3] + 10, times[3] + 20)));

    // An interval is at most 20 seconds, so a sixth creature would have shown up by now. The
    // multiset sorts by id, which puts Fish (12) before Chicken (15) whatever the order of
    // arrival.
    Play("wait 21");
    std::multiset<int> kinds;
    for (const auto& creature : FindAll<GroundBoosters>())
        kinds.insert(creature->groundBoosterData->boosterID);
    EXPECT_THAT(kinds, ElementsAre(Fish, Fish, Fish, Chicken, Chicken));
}

TEST_F(CreaturesTest, EachIdlesInItsOwnRhythm) {
    struct Case {
        Kind kind;
        const char* state;
        std::vector<double> stretches; ///< The first in the state that it starts in.
    };
    EnterLevel(Level({{"Duck", 3}}), 0.5);
    for (const auto& [kind, state, stretches] : std::vector<Case>{{Mushroom, "Stand", {2, 2, 4}},
                                                                  {EggHead, "Stand", {2, 2, 4}},
                                                                  {Fish, "Hop", {1.2, 5, 2}},
                                                                  {Shell, "Idle", {1.2, 5, 2}},
                                                                  {Snowball, "Idle", {1.2, 10, 4}},
                                                                  {Chicken, "Idle", {1.2, 5, 2}}}) {
        // Waits a single frame, so the first stretch is measured nearly from its beginning and
        // kSlack absorbs the rest. The default wait of 2.5 seconds would outlast every first
        // stretch in the table.
        const auto animator = Summon(kind, Playtest::kFrameTime)->object().GetAbove<Animator>();
        EXPECT_EQ(animator->CurrentState(), state) << kind;
        for (const double seconds : stretches)
            EXPECT_NEAR(Until([&, was = animator->CurrentState()] { return animator->CurrentState() != was; }), seconds,
                        kSlack)
                << kind;
    }
}

// Most creatures stand most of the time, and a part that moves by less than a pixel is drawn again only once its
// move shows: a level at rest then draws only in some frames.
TEST_F(CreaturesTest, EachStandsSoCalmlyThatItsPartsMoveUnderAPixelAFrame) {
    EnterLevel(Level({{"Duck", 3}}), 0.5);
    const Vec2 screen = Screen::Get().size;
    for (const Kind kind : kAllKinds) {
        const auto creature = Summon(kind);
        const auto animator = creature->object().GetAbove<Animator>();
        Until([&] { return animator->CurrentState() == "Stand"; });
        game->Wait(0.3);
        // The farthest that any corner of its meshes goes on the screen from one frame to the next.
        const auto renderers = creature->object().Root().GetAllBelow<MeshRenderer>();
        // Gives every mesh corner in pixels, apart from a constant offset that cancels when two
        // frames are subtracted. Clip space is 2 wide, hence screen / 2: on 720 pixels a step of
        // 0.002 is 0.72 of a pixel. There is no division by w, which presumes a camera without
        // perspective.
        const auto corners = [&] {
            std::vector<Vec2> points;
            for (const auto& renderer : renderers) {
                const Mat4 toClip = Camera::Main()->WorldToClip() * renderer->object().ToWorld();
                for (const Mesh::Vertex& vertex : renderer->mesh->vertices)
                    points.push_back(Vec2(toClip * Vec4(vertex.position, 1)) * screen / 2.f);
            }
            return points;
        };
        float fastest = 0;
        for (std::vector<Vec2> last = corners(); const int frame : std::views::iota(0, 60)) {
            game->Wait(Playtest::kFrameTime);
            const std::vector<Vec2> now = corners();
            ASSERT_EQ(now.size(), last.size()) << kind << " frame " << frame;
            for (std::size_t i = 0; i < now.size(); ++i)
                fastest = std::max(fastest, glm::length(now[i] - last[i]));
            last = now;
        }
        EXPECT_EQ(animator->CurrentState(), "Stand") << kind;
        EXPECT_LT(fastest, 1.f) << kind;
        creature->object().Root().Destroy();
    }
}

TEST_F(CreaturesTest, TheMushroomThrowsTwoGoalObjectsAndSinks) {
    EnterLevel(Level({{"Duck", 3}, {"Donut", 3}}, {{"Apple", 3}}));
    const auto mushroom = Tap(Summon(Mushroom));
    const auto claimed = Claimed();
    ASSERT_THAT(claimed, SizeIs(2));
    Tap(mushroom);
    EXPECT_EQ(Claimed(), claimed) << "It acts once";

    for (const auto& item : claimed) {
        // The outline marks the moment at which an object is taken hold of, so the position read
        // next is where it lay. Multiplying by (1, 0, 1) drops the height: once the object is in
        // the bar, the mushroom must stand within 1.3 of that spot on the ground.
        Until([&] { return item->outline->IsEnabled(); });
        const Vec3 lay = item->myParent->Position();
        Until([&] { return item->IsInBar(); });
        EXPECT_LT(glm::length((mushroom->object().Position() - lay) * Vec3(1, 0, 1)), 1.3f);
    }
    EXPECT_NEAR(UntilGone(mushroom), 3.6, kSlack);
    EXPECT_THAT(Bar(), ElementsAre("Duck", "Duck"));
    EXPECT_EQ(Goal("Duck"), 1);

    // It never mixes kinds, and a tap before it has begun to idle works as well.
    UntilGone(Tap(Summon(Mushroom, 0.3)));
    // One duck was left, and it completes the run with the two in the bar. The mushroom can throw
    // two, but takes no donut for its second throw, so that goal stays at 3.
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_EQ(Goal("Donut"), 3);
}

TEST_F(CreaturesTest, AMagnetTakesAlongWhatAMushroomHolds) {
    Player::ins().Level = 40;
    Player::ins().Tokens.AddMagnetToken(1);
    EnterLevel(Level({{"Teapot", 3}, {"Duck", 3}}, {{"Apple", 3}}));
    const auto mushroom = Tap(Summon(Mushroom));
    ASSERT_THAT(Claimed(), SizeIs(2));
    // Pressed while the mushroom still holds two of the goal objects. The magnet has to take them
    // along with the free one, or the goal could not reach 0 with the bar empty and nothing left
    // claimed.
    Play("press ClickedPowerUpButton:Magnet");
    UntilGone(mushroom);
    Until(LevelView::TakesInput);
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_THAT(Claimed(), IsEmpty());
    EXPECT_EQ(Goal("Teapot"), 0);
}

TEST_F(CreaturesTest, TheChickenHopsOntoTwoGoalObjectsAndFliesOff) {
    EnterLevel(Level({{"Duck", 3}, {"Donut", 3}}));
    const auto chicken = Tap(Summon(Chicken));
    EXPECT_THAT(Claimed(), SizeIs(2));
    EXPECT_NEAR(Until([] { return Goal("Duck") == 2; }), 2, kSlack);
    EXPECT_NEAR(Until([] { return Goal("Duck") == 1; }), 2, kSlack);
    // Stops 0.2 seconds short of the end, as the position can be read only while the chicken
    // exists. It is gone 5 seconds after its last catch, the same time that it takes when there is
    // nothing to catch.
    Play("wait 4.8");
    EXPECT_TRUE(IsOffScreen(chicken->object()));
    EXPECT_NEAR(UntilGone(chicken), 0.2, kSlack);
    EXPECT_THAT(Bar(), ElementsAre("Duck", "Duck"));
}

TEST_F(CreaturesTest, WhatAFullBarRefusesGoesBackToThePile) {
    struct Case {
        Kind kind;
        std::vector<std::string> tappedMeanwhile;
        int ducksLeft;
    };
    // The bar that fills opens the out-of-space popup, which holds the creature until the continue is paid for.
    Player::ins().playerProperties.coin = 1000;
    // Six objects lie in the bar of seven. Without a pear, a duck fills it and goes back to the
    // pile among the three thrown out, so one of the two ducks counts in the end: 3 - 1 = 2. A
    // pear in the seventh place goes back instead, and both ducks stay: 3 - 2 = 1. The game is not
    // booted again between the cases, so the coins must last for four continues.
    for (const auto& [kind, tappedMeanwhile, ducksLeft] :
         std::vector<Case>{{Mushroom, {}, 2}, {Mushroom, {"Pear"}, 1}, {Chicken, {}, 2}, {Chicken, {"Pear"}, 1}}) {
        SCOPED_TRACE(testing::Message() << kind << " leaving " << ducksLeft);
        EnterLevel(Level({{"Duck", 3}}, {{"Apple", 2}, {"Dice", 2}, {"Donut", 2}, {"Pear", 3}}));
        TapKinds({"Apple", "Apple", "Dice", "Dice", "Donut", "Donut"});
        const auto creature = Tap(Summon(kind));
        const auto claimed = Claimed();
        TapKinds(tappedMeanwhile, 0);
        Play("until button ThrowObjects\npress ThrowObjects");
        UntilGone(creature);
        EXPECT_EQ(Goal("Duck"), ducksLeft);
        for (const auto& item : claimed)
            if (!item->IsInBar()) {
                EXPECT_TRUE(item->IsFree());
                EXPECT_FALSE(item->outline->IsEnabled());
                EXPECT_FALSE(item->rigidBody->isKinematic);
                EXPECT_EQ(item->myParent->LocalScale(), Vec3(1));
            }
    }
}

TEST_F(CreaturesTest, ATapIsIgnoredWhileTheBarIsFull) {
    EnterLevel(Level({{"Duck", 3}}, {{"Apple", 2}, {"Dice", 2}, {"Donut", 2}, {"Pear", 1}}));
    const auto fish = Summon(Fish);
    TapKinds({"Apple", "Apple", "Dice", "Dice", "Donut", "Donut"});
    TapKinds({"Pear"}, 0);
    // Turns selection on by hand while the bar is full, so that the refusal has to come from the
    // creature's own handling and not from taps being switched off.
    SelectionDetection::OnSelectionModeChange.Raise(true);
    EXPECT_FALSE(Tap(fish)->isUsed);
    SlotManager::Instance()->SendBackLastThreeSlot();
    EXPECT_TRUE(Tap(fish)->isUsed);
}

TEST_F(CreaturesTest, TheEggletEatsUpToThreeAndFailsTheLevel) {
    for (const int ducks : {2, 6}) {
        EnterLevel(Level({{"Duck", ducks}, {"Donut", 3}}));
        EXPECT_NEAR(UntilGone(Tap(Summon(EggHead))), 1, kSlack);
        const auto egglet = FindFirst<Egglet>();
        EXPECT_NEAR(Until([] { return !Claimed().empty(); }), 0.5, kSlack);
        Until([] { return !Observe::Popups().empty(); });
        EXPECT_THAT(Observe::Popups(), ElementsAre("FailPopUp"));
        // It eats what there is, up to three: both of two ducks, or three of six. The eaten ones
        // stay in the scene at scale zero, still claimed, and the goal is unchanged because eating
        // does not collect.
        EXPECT_THAT(Claimed(), SizeIs(std::min(ducks, 3)));
        for (const auto& eaten : Claimed())
            EXPECT_EQ(eaten->object().LocalScale(), Vec3(0));
        EXPECT_EQ(Goal("Duck"), ducks);
        EXPECT_NEAR(UntilGone(egglet), 0.5, kSlack);
    }
}

TEST_F(CreaturesTest, TheEggletDoesNotFailAWonLevel) {
    EnterLevel(Level({{"Duck", 3}}));
    const auto egg = Summon(EggHead);
    TapKinds({"Duck", "Duck"});
    // The egg needs a second to hatch, and the third duck wins in the meantime. The four seconds
    // after that tap are long enough for a fail popup to open if the win did not prevent it.
    Tap(egg);
    TapKinds({"Duck"}, 4);
    EXPECT_THAT(Observe::Popups(), ElementsAre("WellDonePopup"));
}

TEST_F(CreaturesTest, TheFishTurnsThreeBoardObjectsIntoFishThatMerge) {
    EnterLevel(Level({{"Duck", 3}}, {{"Apple", 6}, {"Dice", 3}}));
    EXPECT_NEAR(UntilGone(Tap(Summon(Fish))), 1.5, kSlack);
    EXPECT_THAT(Claimed(), SizeIs(3));
    EXPECT_NEAR(Until([] { return OnField("FISH") == 3; }), 1, kSlack);
    Play("wait 2");
    EXPECT_EQ(OnField("Apple"), 3);
    EXPECT_EQ(GameManager::Instance()->normalSpawnedObjects.back()->myData.CategoryID, "FISH");
    EXPECT_FALSE(FindObject("BubbleTrail") || FindObject("Burst"));

    TapKinds({"FISH", "FISH", "FISH"}, 0.8);
    Until([] { return Bar().empty(); });
    EXPECT_EQ(Goal("Duck"), 3);
}

TEST_F(CreaturesTest, TheSnowballBringsBackTheGoalKindLastMerged) {
    EnterLevel(Level({{"Donut", 3}, {"Duck", 3}}, {{"Apple", 3}}));
    const auto explode = [&] {
        EXPECT_NEAR(UntilGone(Tap(Summon(Snowball))), 1.4, kSlack);
        Play("wait 2");
    };
    explode();
    EXPECT_EQ(OnField("Duck") + OnField("Donut"), 6) << "Nothing has merged yet";

    // Apples merge after the ducks, yet the snowball must bring back ducks: it goes by the last
    // merged kind that was a goal. The ducks on the field go from 0 to 3, and to 6 with another
    // snowball.
    TapKinds({"Duck", "Duck", "Duck", "Apple", "Apple", "Apple"});
    explode();
    EXPECT_EQ(OnField("Duck"), 3);
    EXPECT_THAT(CardCounts(), ElementsAre(3, 3));
    EXPECT_EQ(Goal("Duck"), 3) << "The completed goal opens again with its card";

    explode();
    EXPECT_EQ(OnField("Duck"), 6);
    EXPECT_THAT(CardCounts(), ElementsAre(3, 6)) << "The new card is raised, not doubled";
    EXPECT_EQ(Goal("Duck"), 6);

    // What the cards show is what wins.
    TapKinds({"Donut", "Donut", "Donut", "Duck", "Duck", "Duck", "Duck", "Duck"}, 0.8);
    // Eight taps leave one of the six ducks, so the level must still be open; the ninth wins it.
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    TapKinds({"Duck"}, 4);
    EXPECT_THAT(Observe::Popups(), ElementsAre("WellDonePopup"));
}

TEST_F(CreaturesTest, WithNothingToTakeTheyOnlyLeave) {
    EnterLevel(Level({{"Duck", 3}}));
    // Claims all three ducks beforehand, which leaves the creatures no goal object to take.
    // EggHead stands last in the list because its egglet fails the level even with nothing to eat,
    // about 1.5 seconds after the egg is gone.
    GameManager::Instance()->ClaimObjects(SearchListType::Quest, 3);
    for (const auto& [kind, seconds] : {std::pair{Mushroom, 4.0}, {Chicken, 5.0}, {Fish, 1.5}, {EggHead, 1.0}})
        EXPECT_NEAR(UntilGone(Tap(Summon(kind))), seconds, kSlack) << kind;
    EXPECT_NEAR(Until([] { return !Observe::Popups().empty(); }), 1.5, kSlack);
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_EQ(OnField("Duck"), 3);
}

TEST_F(CreaturesTest, InADeepPileAllCanBeTappedAndHideNothing) {
    Player::ins().Level = 10;
    EnterLevel(DeepPile());
    for (const Kind kind : kAllKinds)
        Summon(kind, 0.2);
    Player::ins().Tokens.Add(TokensType::Shuffle, 1);
    Play("wait 1.5\npress ClickedPowerUpButton:Shuffle\nwait 2");
    const double settled = Clock::Now() + 4;
    Until([&] { return Clock::Now() > settled; });
    EXPECT_THAT(LevelView::Creatures(), SizeIs(kAllKinds.size()));
    for (const auto& creature : FindAll<GroundBoosters>()) {
        const Vec3 place = creature->object().Position();
        EXPECT_NEAR(place.y, 0.5f, 0.01f) << "A shuffle does not lift it over the objects";
        for (const auto& item : GameManager::Instance()->normalSpawnedObjects)
            EXPECT_GT(glm::length((item->myParent->Position() - place) * Vec3(1, 0, 1)), 0.45f);
    }
}

TEST_F(CreaturesTest, TheShellStirsThePileForTenSecondsAndLeavesSideways) {
    EnterLevel(DeepPile());
    const auto shell = Summon(Shell);
    const auto items = GameManager::Instance()->normalSpawnedObjects;
    std::vector<Vec3> before;
    for (const auto& item : items)
        before.push_back(item->myParent->Position());

    Tap(shell);
    bool wasOffScreen = false;
    EXPECT_NEAR(Until([&] {
                    // The shell can be asked only while it exists, so the flag keeps the last
                    // answer. After the wait it tells whether the shell was off the screen when it
                    // was last seen.
                    wasOffScreen = shell ? IsOffScreen(shell->object()) : wasOffScreen;
                    return !shell;
                }),
                10, kSlack);
    EXPECT_TRUE(wasOffScreen);
    std::size_t moved = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        moved += glm::distance(items[i]->myParent->Position(), before[i]) > 0.5f;
    EXPECT_GT(moved, items.size() / 4);
}

TEST_F(CreaturesTest, TheSceneCanBeLeftInTheMiddleOfEveryEffect) {
    for (const double seconds : {0.3, 1.2, 1.8, 3.0}) {
        EnterLevel(Level({{"Duck", 9}, {"Donut", 6}}, {{"Apple", 6}}));
        for (const Kind kind : kAllKinds)
            Summon(kind, 0.1);
        TapKinds({"Donut", "Donut", "Donut"}, 1);
        for (const auto& creature : FindAll<GroundBoosters>())
            ASSERT_TRUE(Tap(creature)->isUsed);
        // The next EnterLevel replaces the scene at this moment, with the effects at a different
        // stage in each round.
        game->Wait(seconds);
    }
    EnterLevel(Level({{"Duck", 3}}), 6);
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_EQ(FindAll<ObjectForMatch>().size(), 4u);
}

TEST_F(CreaturesTest, APauseHoldsThemAndTheirSchedule) {
    struct Case {
        Kind kind;
        std::function<bool()> hasActed;
    };
    const auto failed = [] { return Observe::Popups() == std::vector<std::string>{"FailPopUp"}; };
    const auto threw = [] { return !Bar().empty(); };
    // Each case names a sign that the creature has done its work. For the snowball, six ducks less
    // one merged run leave three, and three brought back make six again.
    for (const auto& [kind, hasActed] : std::vector<Case>{
             {EggHead, failed}, {Mushroom, threw}, {Chicken, threw}, {Snowball, [] { return OnField("Duck") == 6; }}}) {
        SCOPED_TRACE(kind);
        EnterLevel(Level({{"Duck", 6}}, {{"Apple", 3}}));
        if (kind == Snowball)
            TapKinds({"Duck", "Duck", "Duck"}, 1);
        const auto creature = Tap(Summon(kind));
        // Twelve seconds would be plenty without the pause: the snowball is gone 1.4 seconds after
        // its tap, and the chicken's first catch takes 2.
        Play("wait 0.2\npress OpenLeavePopup\nwait 12");
        EXPECT_THAT(Observe::Popups(), ElementsAre("LeavePopup"));
        EXPECT_TRUE(creature) << "It stands still";
        EXPECT_FALSE(hasActed());
        Play("press Close");
        Until(hasActed);
    }

    LevelDataItem level = Level({{"Duck", 3}}, {}, 40);
    level.floorBoosters = {{Fish, 2}};
    EnterLevel(level, 0);
    // Thirty seconds under the popup must bring no creature. Once it is closed, the schedule runs
    // as from the level's beginning, where the second creature is due within 8 seconds.
    Play("press OpenLeavePopup\nwait 30");
    EXPECT_THAT(FindAll<GroundBoosters>(), IsEmpty());
    Play("press Close");
    EXPECT_LT(Until([] { return FindAll<GroundBoosters>().size() == 2; }), 8 + kSlack);
}

TEST_F(CreaturesTest, TheMonkeyKeepsTheInvariantsAmongThem) {
    LevelDataItem level = Level({{"Duck", 12}, {"Donut", 12}}, {{"Apple", 12}, {"Dice", 9}}, 60);
    for (const Kind kind : kAllKinds)
        level.floorBoosters.push_back({kind, 1});
    // Every entry points to the same level, so whichever number the monkey reaches, the creatures
    // are there.
    std::ranges::fill(LevelDataManager::Instance()->levels.data, std::make_shared<LevelDataItem>(level));
    Player::ins().Level = 40;
    for (const TokensType kind :
         {TokensType::Magnet, TokensType::Undo, TokensType::Shuffle, TokensType::FreezeTime, TokensType::Burrow})
        Player::ins().Tokens.Add(kind, 99);

    // However it ends a level, it is straight back in one where the creatures are waiting.
    const Span listening;
    // An empty scene takes the menu's place. Loading it sets off the timer below, which leads back
    // into the game a second later.
    Scenes::Register("MenuScene", [] {});
    Scenes::OnLoaded.Subscribe(listening, [&](const std::string& scene) {
        if (scene == "GameScene")
            FindFirst<GroundBoosterListener>()->SpawnRandomObject(5);
        else // Once the fade is over.
            Tasks::After(listening, 1, [] { Scenes::Load("GameScene"); });
    });
    int taps = 0;
    GroundBoosters::OnGroundBoosterClicked.Subscribe(listening, [&](GroundBoosters&) { ++taps; });
    EnterLevel();
    // In short stretches, each with a plan of its own: one that waits out the clock would tap no creature.
    for (int stretch = 0; stretch < 12; ++stretch)
        Play("monkey 5");
    EXPECT_GT(taps, 3);
}

TEST_F(CreaturesTest, TheBotTapsThoseThatBringGoalObjectsAndLeavesTheRest) {
    EnterLevel(Level({{"Duck", 9}, {"Donut", 9}}, {{"Apple", 9}, {"BeachBall", 9}, {"Dice", 9}}, 300));
    std::map<Kind, Ref<GroundBoosters>> creatures;
    for (const Kind kind : kAllKinds)
        creatures[kind] = Summon(kind, 0.2);
    EXPECT_TRUE(Autoplay(*game));
    // An untapped creature is expected to stay, so one that is gone counts as tapped. That test
    // comes first, since isUsed can be read only from a creature that still exists.
    for (const auto& [kind, creature] : creatures)
        EXPECT_EQ(!creature || creature->isUsed, kind == Mushroom || kind == Chicken) << kind;
}

TEST_F(CreaturesTest, TheBotLeavesABringerAloneWhenTheBarCouldNotTakeARunAfterIt) {
    // With three places, what the mushroom brings would leave one: too few for any run but those the bar has begun.
    for (const auto& [bar, tapped] : {std::pair{std::vector<std::string>{"Apple", "BeachBall"}, true},
                                      {{"Apple", "BeachBall", "Dice", "Suitcase"}, false}}) {
        Boot();
        EnterLevel(Level({{"Duck", 9}, {"Donut", 9}},
                         {{"Apple", 9}, {"BeachBall", 9}, {"Dice", 9}, {"Suitcase", 9}, {"Camera", 9}}, 300));
        // The kinds in the bar all differ, so nothing merges and its size stays what the case
        // needs. From 2 of 7 places taken, two more objects leave 3, enough for a whole new run.
        TapKinds(bar);
        Summon(Mushroom);
        ASSERT_THAT(Bar(), SizeIs(bar.size()));
        const auto creatures = LevelView::Creatures();
        ASSERT_THAT(creatures, SizeIs(1));
        EXPECT_EQ(ChooseTap() == creatures[0].point, tapped) << bar.size() << " in the bar";
        Kill();
    }
}

} // namespace
