/*
 * Plays levels through simulated taps and checks what boosters do to tokens, goals, the bar, the
 * clock and input. A test boots a profile, sets picks for pre-level boosters if it needs them,
 * enters a level, taps buttons and objects, and then measures how long the game takes to reach a
 * condition. The timings are sums of the phases of an effect, less what has already been waited.
 * Further tests cover the tutorials that hand out a free token, and leaving a level while an
 * effect or a tutorial is running.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Data/InGameBoosterController.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Shuffle.h"
#include "Game/Gameplay/Powerup/InGameBoosters/TimeFreezerPowerup.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/PreBoosterManager.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum TokensType;

namespace {

// The names complete the label by which a button is found. A map iterates in key order, so the
// lists that Pressable returns, and the expectations on them, follow the order of the enum.
const std::map<TokensType, std::string> kNames{
    {Magnet, "Magnet"}, {Undo, "Undo"}, {Shuffle, "Shuffle"}, {FreezeTime, "FreezeTime"}, {Burrow, "Burrow"}};

class BoosterTest : public LevelTest {
protected:
    /// At `level`, with `tokens` of each kind.
    void BootWith(int tokens, int level = 40) {
        // Argument 0 is the token count, used for all eight kinds, and argument 1 is the level.
        // Doubled braces come out as single JSON braces.
        Boot(fmt::format(R"({{"Level": {1}, "Tokens": {{"superLightningToken": {0}, "extraTimeToken": {0},
            "laserToken": {0}, "magnetToken": {0}, "undoToken": {0}, "shuffleToken": {0}, "freezeTimeToken": {0},
            "burrowToken": {0}}}}})",
                         tokens, level));
    }

    // Goals come first, the other objects second: 9 goal objects and 9 others, 18 in all. Many
    // expected counts below start from these numbers.
    static LevelDataItem SmallLevel() {
        return Level({{"Duck", 6}, {"Donut", 3}}, {{"BeachBall", 6}, {"Suitcase", 3}});
    }

    // Has to come before EnterLevel, since picks take effect as a level begins. They stay set for
    // later levels until replaced.
    void Pick(const std::vector<int>& kinds) { LevelDataManager::Instance()->SetSendingData(false, "", kinds); }

    static Powerup& Of(TokensType kind) {
        const auto all = FindAll<Powerup>();
        // The scene must hold a powerup of this kind, because the result of the search is
        // dereferenced directly. So a level has to be entered first.
        return **std::ranges::find(all, kind, [](const auto& each) { return each->boosterType; });
    }
    static PowerupStatusUI& Look(TokensType kind) { return *Of(kind).object().Get<PowerupStatusUI>(); }
    static int Tokens(TokensType kind) { return Of(kind).Tokens(); }

    /// Where, back to front, what is shown of `object` and below it is drawn.
    static std::vector<int> DrawnAt(const Object& object) {
        std::vector<int> places;
        // Climbs from each drawn graphic through its parents until it meets the object. A graphic
        // is counted once, and a higher place means that it is drawn later, on top.
        for (const auto& [graphic, state, sequence] : DrawList::Collect().graphics)
            for (Ref<Object> above = graphic ? &graphic->object() : nullptr; above; above = above->Parent())
                if (above.Get() == &object) {
                    places.push_back(sequence);
                    break;
                }
        return places;
    }

    /// Taps where the button is, whether or not it would answer.
    void TapButton(TokensType kind) {
        const Object& button = Of(kind).object();
        // The tap goes to a place on the screen and not to the button itself, so whatever covers
        // the button gets it, as with a finger.
        game->Tap(Canvas::Of(button)->ToScreen(button.Position()));
    }

    /// The powerups whose buttons a finger can reach and that would answer it.
    static std::vector<TokensType> Pressable() {
        std::vector<TokensType> kinds;
        for (const auto& [kind, name] : kNames)
            if (Observe::FindButton("ClickedPowerUpButton:" + name))
                kinds.push_back(kind);
        return kinds;
    }

    double SecondsUntil(const std::function<bool()>& condition) {
        // Measured on the game's clock while the game is stepped, so the result does not depend on
        // the speed of the machine.
        const double start = Clock::Now();
        game->WaitUntil("the condition", condition);
        return Clock::Now() - start;
    }
    double SecondsOfUse() {
        // A use blocks all the buttons, so the first one that answers again marks its end. Call
        // this right after the tap that starts the use.
        return SecondsUntil([] { return !Pressable().empty(); });
    }

    /// Seven objects and no run, as a creature might send them.
    static void FillBar() {
        std::map<std::string, int> sent;
        for (const auto& item : FindAll<ObjectForMatch>())
            if (item->IsFree() && item->object().layer == Layer::Field && sent[item->myData.CategoryID]++ < 2)
                item->OnClick();
    }
};

} // namespace

TEST_F(BoosterTest, ButtonsShowLocksAndCounts) {
    // At level 10 the last two powerups are still locked, until 16 and 30. Undo has no entry and
    // Shuffle a negative count, and both must be treated as having no tokens.
    Boot(R"({"Level": 10, "Tokens": {"magnetToken": 12, "shuffleToken": -4, "burrowToken": 5}})");
    EnterLevel(SmallLevel());
    EXPECT_THAT(Pressable(), ElementsAre(Magnet, Undo, Shuffle));
    EXPECT_TRUE(Shows("12") && Shows("Level 16") && Shows("Level 30"));
    // Burrow owns five tokens, but a locked button shows no counter.
    EXPECT_FALSE(Look(Magnet).buyParent->IsActive() || Look(Burrow).counterParent->IsActive());
    EXPECT_TRUE(Look(Undo).buyParent->IsActive() && Look(Shuffle).buyParent->IsActive());

    TapButton(Magnet);
    SecondsOfUse();
    EXPECT_THAT(Pressable(), ElementsAre(Magnet, Undo, Shuffle));
    EXPECT_TRUE(Shows("11"));
}

TEST_F(BoosterTest, AButtonWithoutTokensLeadsToTheShopAndShowsThePurchase) {
    // The profile names no tokens, so a tap on any button opens the shop.
    Boot(R"({"Level": 40, "playerProperties": {"coin": 5000}})");
    EnterLevel(SmallLevel());
    for (const auto& [kind, name] : kNames) {
        SCOPED_TRACE(name);
        TapButton(kind);
        Play("until popup UIBuyBoosterPopup\npress OnPressBuyNowButton\nwait 1");
        EXPECT_EQ(Tokens(kind), 3);
        EXPECT_EQ(Look(kind).countText->GetText(), "3");
        EXPECT_TRUE(Look(kind).countParent->IsActive() && !Look(kind).buyParent->IsActive());
        // The popup must give back both the clock and the input once the purchase is done.
        EXPECT_TRUE(ClockRuns() && LevelView::TakesInput());
    }
}

TEST_F(BoosterTest, MagnetFliesThreeGoalObjectsIntoTheirCard) {
    BootWith(2);
    EnterLevel(SmallLevel());
    TapButton(Magnet);
    EXPECT_EQ(Tokens(Magnet), 1);
    EXPECT_FALSE(LevelView::TakesInput());
    // Three of the six Ducks are claimed by now, so no goal kind has more than three objects left
    // to offer, although six are asked for.
    EXPECT_EQ(GameManager::Instance()->GetRandomCategoryObjects(SearchListType::Quest, 6).size(), 3u);

    // The first object lands after 1.3 s and the third 0.4 s later. With the closing 0.3 s a use
    // lasts about 2 s.
    EXPECT_NEAR(SecondsUntil([] { return Goal("Duck") == 5; }), 1.3, 0.06);
    EXPECT_NEAR(SecondsUntil([] { return Goal("Duck") == 3; }), 0.4, 0.06);
    EXPECT_NEAR(SecondsOfUse(), 0.3, 0.06);
    EXPECT_THAT(Bar(), IsEmpty());
    // The three that were taken leave the list of nine goal objects.
    EXPECT_EQ(GameManager::Instance()->questSpawnedObjects.size(), 6u);
    EXPECT_TRUE(LevelView::TakesInput());
}

TEST_F(BoosterTest, MagnetTakesAlongWhatTheFieldCouldNoLongerMatchInTheBar) {
    struct Case {
        int dice;
        std::vector<std::string> tapped;
        double pause; ///< After each tap.
        std::vector<std::string> barAfter;
        int diceLeft;
    };
    BootWith(5);
    // With three Dice, tapping one leaves two on the field, too few for a match of their own, so
    // the magnet takes the one in the bar along. With six, four taps merge three and leave one in
    // the bar and two on the field, which is the same case. In the last row five remain on the
    // field: the magnet takes three there, the bar keeps its Dice, and the goal falls from 6 to 5
    // and then to 2.
    for (const auto& [dice, tapped, pause, barAfter, diceLeft] :
         std::vector<Case>{{3, {"Dice", "Apple"}, 1, {"Apple"}, 0},
                           {3, {"Apple", "Dice", "Dice"}, 1, {"Apple"}, 0},
                           {3, {"Apple", "Dice"}, 0, {"Apple"}, 0},
                           {6, {"Dice", "Dice", "Dice", "Dice", "Apple"}, 1, {"Apple"}, 0},
                           {6, {"Dice", "Apple"}, 1, {"Dice", "Apple"}, 2}}) {
        SCOPED_TRACE(testing::PrintToString(tapped) + (pause == 0 ? " in flight" : ""));
        EnterLevel(Level({{"Dice", dice}, {"Duck", 3}}, {{"Apple", 3}}));
        TapKinds(tapped, pause);
        TapButton(Magnet);
        SecondsOfUse();
        Play("wait 1");
        EXPECT_EQ(Bar(), barAfter);
        EXPECT_EQ(SlotManager::Instance()->placedObjects.at(0)->myData.PlacedIndex, 0) << "The rest close up";
        EXPECT_EQ(Goal("Dice"), diceLeft);
        // The untouched Ducks show that the magnet chose the kind already begun.
        EXPECT_EQ(Goal("Duck"), 3);
    }
}

TEST_F(BoosterTest, MagnetGivesItsTokenBackWhenOnlyKindsWithoutACardAreLeft) {
    BootWith(1);
    EnterLevel(Level({{"Duck", 2}, {"Donut", 1}}));
    TapKinds({"Duck", "Duck"});
    TapButton(Undo);
    // An object thrown back is free again after about 2.1 s, so the wait has to be longer than
    // that.
    game->Wait(2.5);
    // Marking claims an object, and a booster may not choose a claimed one.
    GameManager::Instance()->questSpawnedObjects.back()->MarkObject(true);

    TapButton(Magnet);
    EXPECT_EQ(Logged("POWERUP CANNOT USE"), 1);
    EXPECT_EQ(Tokens(Magnet), 1);
    // The button must show the returned token again and not the offer to buy.
    EXPECT_TRUE(Look(Magnet).countParent->IsActive() && !Look(Magnet).buyParent->IsActive());
    EXPECT_TRUE(LevelView::TakesInput());
}

TEST_F(BoosterTest, UndoThrowsBackTheRightmostObject) {
    BootWith(3);
    EnterLevel(SmallLevel());
    TapButton(Undo);
    EXPECT_EQ(Tokens(Undo), 3) << "an empty bar costs nothing";

    // Equal kinds are placed side by side, so the bar reads Duck, Duck, Donut. The rightmost
    // object is therefore the Donut, although a Duck was tapped last.
    TapKinds({"Duck", "Donut", "Duck"});
    const auto donut = SlotManager::Instance()->placedObjects.back();
    TapButton(Undo);
    EXPECT_THAT(Bar(), ElementsAre("Duck", "Duck"));
    EXPECT_EQ(Goal("Donut"), 3);
    EXPECT_EQ(Tokens(Undo), 2);
    EXPECT_NEAR(SecondsUntil([&] { return donut->IsFree(); }), 2.1, 0.08);

    const auto duck = TapKinds({"Duck"}, 0);
    // The third Duck completes a match. Once it explodes, nothing in the bar can be thrown back
    // any more.
    SecondsUntil([&] { return duck->myData.OnExplosion; });
    TapButton(Undo);
    EXPECT_EQ(Logged("POWERUP CANNOT USE"), 1);
    // Unlike a tap over an empty bar, this one does cost a token.
    EXPECT_EQ(Tokens(Undo), 1);
    EXPECT_TRUE(LevelView::TakesInput());
}

TEST_F(BoosterTest, UndoBelowSixObjectsEndsTheWarningOfTheLastSlot) {
    BootWith(1);
    EnterLevel(Level({{"Duck", 3}}, {{"Apple", 2}, {"Dice", 2}, {"Donut", 2}}));
    // Three pairs fill six of the seven slots without a match, which starts the warning on the
    // last slot.
    TapKinds({"Apple", "Dice", "Donut", "Apple", "Dice", "Donut"});
    Play("wait 1");
    Image& warning = SlotManager::Instance()->slots.back()->SlotImage();
    const Color normal = SlotManager::Instance()->slots.front()->SlotImage().color;
    EXPECT_TRUE(IsTweening(warning));
    TapButton(Undo);
    Play("wait 1");
    EXPECT_THAT(Bar(), SizeIs(5));
    EXPECT_FALSE(IsTweening(warning));
    // Ending the tween is not enough, as it could leave the slot in a colour from the middle of
    // the blink.
    EXPECT_EQ(warning.color, normal);
}

TEST_F(BoosterTest, ShuffleMovesTheFieldButNotTheBarNorWhatIsClaimed) {
    BootWith(1);
    EnterLevel(SmallLevel());
    const auto inBar = TapKinds({"Duck"}, 1);
    const Vec3 slot = inBar->myParent->Position();
    GameManager::Instance()->normalSpawnedObjects.front()->MarkObject(true);

    TapButton(Shuffle);
    EXPECT_EQ(Tokens(Shuffle), 0);
    const ShuffleEffect& effect = *FindFirst<ShuffleEffect>();
    // Of 18 objects, the one in the bar and the claimed one stay out, which leaves 16.
    ASSERT_EQ(effect.targetPositions.size(), 16u);
    const float path = glm::distance(effect.windStartPosition->Position(), effect.windEndPosition->Position());
    // The wind starts after 0.2 s and covers its path at 3.4 units a second.
    EXPECT_NEAR(SecondsOfUse(), 0.2 + path / 3.4, 0.06);
    const auto arrived = std::ranges::count_if(effect.targetPositions, [](const auto& entry) {
        const Vec3 miss = entry.first->Position() - entry.second;
        // Height is left out of the distance, so an object that lies on others still counts as
        // arrived.
        return std::hypot(miss.x, miss.z) < 1;
    });
    EXPECT_GE(arrived, 8) << "some roll on or are still sliding, but chance would bring only two or three";
    EXPECT_LT(glm::distance(inBar->myParent->Position(), slot), 0.01f);
    EXPECT_FALSE(FindObject("Whirlwind"));
    EXPECT_TRUE(LevelView::TakesInput());
}

TEST_F(BoosterTest, FreezeStopsTheClockWhilePlayGoesOn) {
    BootWith(2);
    EnterLevel(SmallLevel());
    const auto frost = FindFirst<TimeFreezerPowerup>()->FreezeMaterial;
    TapButton(FreezeTime);
    EXPECT_EQ(Tokens(FreezeTime), 1);
    // The clock stops half a second after the tap, and the length of the freeze is measured from
    // that moment.
    EXPECT_NEAR(SecondsUntil([] { return !ClockRuns(); }), 0.5, 0.06);
    const double frozenAt = Clock::Now();
    const float left = SecondsLeft();

    TapKinds({"Duck"}, 1);
    TapButton(Undo);
    EXPECT_EQ(Tokens(Undo), 1);
    EXPECT_FLOAT_EQ(frost->Get(Material::kAlpha), 0.44f);
    // The other boosters stay usable during a freeze, and just the one in effect does not answer.
    EXPECT_THAT(Pressable(), ElementsAre(Magnet, Undo, Shuffle, Burrow));
    // Compared exactly, because not even a fraction of a second may pass on a frozen clock.
    EXPECT_EQ(SecondsLeft(), left);

    SecondsUntil(ClockRuns);
    EXPECT_NEAR(Clock::Now() - frozenAt, Strength::kFreezeSeconds, 0.06);
    // The frost fades after the clock has resumed, and FreezeTime can be used again once it is
    // gone.
    game->Wait(1.05);
    EXPECT_EQ(frost->Get(Material::kAlpha), 0);
    EXPECT_EQ(Pressable().size(), 5u);
}

TEST_F(BoosterTest, TheEndOfAFreezeStartsNoUseOverAnother) {
    BootWith(2);
    EnterLevel(SmallLevel());
    TapButton(FreezeTime);
    // The clock stopped 0.5 s after the tap, so about 0.5 s of the freeze is left here. It then
    // ends within the next wait of 0.6 s, while the digger is at work.
    game->Wait(Strength::kFreezeSeconds);
    TapButton(Burrow);
    game->Wait(0.6);
    TapButton(FreezeTime);
    TapButton(Burrow);
    // Both taps fall into the digger's use. If the end of the freeze had unlocked the buttons, one
    // of them would have cost a second token.
    EXPECT_EQ(Tokens(FreezeTime), 1);
    EXPECT_EQ(Tokens(Burrow), 1);
}

TEST_F(BoosterTest, DiggerThrowsOneGoalObjectIntoTheBar) {
    BootWith(1);
    EnterLevel(SmallLevel());
    const auto duck = GameManager::Instance()->questSpawnedObjects.front();
    TapButton(Burrow);
    EXPECT_EQ(Tokens(Burrow), 0);
    // The object hangs below the digger while it is carried, and the goal counts it when it
    // reaches the bar, not before.
    SecondsUntil([&] { return duck->myParent->Root().name == "Digger"; });
    EXPECT_EQ(Goal("Duck"), 6);
    EXPECT_FALSE(LevelView::TakesInput());

    EXPECT_NEAR(SecondsUntil([&] { return duck->IsInBar(); }), 0.6 + 0.22, 0.06);
    EXPECT_EQ(Goal("Duck"), 5);
    EXPECT_NEAR(SecondsOfUse(), 0.8, 0.08);
    // The use ends first, and the digger's object may need one more frame to leave the scene.
    game->Frame();
    EXPECT_FALSE(FindObject("Digger"));
    EXPECT_TRUE(duck->GetMySlotStatus());
}

TEST_F(BoosterTest, DiggerLetsGoWhenTheBarFillsAndLeavesWhenThereIsNothingToTake) {
    BootWith(2);
    EnterLevel(SmallLevel());
    const auto duck = GameManager::Instance()->questSpawnedObjects.front();
    TapButton(Burrow);
    // The bar has to fill after the digger has claimed its object and before it delivers it.
    SecondsUntil([&] { return duck->myData.OnMarkedFromBooster; });
    FillBar();
    SecondsUntil([] { return !FindObject("Digger"); });
    EXPECT_TRUE(duck->IsFree());
    // A released object must obey physics again and lose its outline, or it would stay stuck and
    // highlighted.
    EXPECT_FALSE(duck->rigidBody->isKinematic || duck->outline->IsEnabled());

    EnterLevel(Level({{"Duck", 1}}));
    // With the only object claimed the digger finds nothing. It still costs its token, and it must
    // end its use and return the input.
    GameManager::Instance()->questSpawnedObjects.front()->MarkObject(true);
    TapButton(Burrow);
    SecondsOfUse();
    EXPECT_EQ(Tokens(Burrow), 0);
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_TRUE(LevelView::TakesInput());
}

TEST_F(BoosterTest, NothingAnswersOverAFullBarOrAfterTheWin) {
    BootWith(1);
    EnterLevel(SmallLevel());
    FillBar();
    EXPECT_THAT(Pressable(), IsEmpty());
    // Calls the handler past the button, so the handler itself has to refuse while the bar is
    // full.
    FindFirst<InGameBoosters>()->ClickedPowerUpButton();
    EXPECT_EQ(Tokens(Magnet), 1);

    EnterLevel(Level({{"Duck", 1}}, {{"Donut", 3}}));
    // Without a token a tap on Shuffle would open the shop, so the win must block that way too.
    Player::ins().Tokens.UseShuffleToken(1);
    TapKinds({"Duck"}, 0);
    for (const auto& [kind, name] : kNames) {
        TapButton(kind);
        EXPECT_EQ(Tokens(kind), kind == Shuffle ? 0 : 1) << name;
    }
    // Long enough for the win popup, which must be the sole one: no shop may have opened.
    game->Wait(3.1);
    EXPECT_THAT(Observe::Popups(), ElementsAre("WellDonePopup"));
}

TEST_F(BoosterTest, TapsTakeNothingWhileABoosterMovesObjectsOrAfterTheLastGoal) {
    // The begin function starts something that should block taps, busy tells how long it lasts,
    // and takesAgain says whether taps must work afterwards.
    struct Case {
        const char* what;
        std::function<void()> begin;
        std::function<bool()> busy;
        bool takesAgain;
    };
    const auto inUse = [] { return Pressable().empty(); };
    /// Neither in the bar nor merged away.
    const auto loose = [] {
        return std::ranges::count_if(FindAll<ObjectForMatch>(), [](const auto& item) {
            return item->myData.CategoryID == "BeachBall" && item->IsFree();
        });
    };
    BootWith(3);
    for (const auto& [what, begin, busy, takesAgain] :
         std::vector<Case>{{"Magnet", [&] { TapButton(Magnet); }, inUse, true},
                           {"Burrow", [&] { TapButton(Burrow); }, inUse, true},
                           {"Shuffle", [&] { TapButton(Shuffle); }, inUse, true},
                           {"SuperLightning",
                            [&] {
                                Pick({int(SuperLightning)});
                                EnterLevel(SmallLevel(), 0.5);
                                // Clears the pick, so that the next case does not begin its level
                                // with lightning.
                                Pick({});
                            },
                            [] { return !ClockRuns(); }, true},
                           {"the last goal",
                            [&] {
                                EnterLevel(Level({{"Duck", 3}}, {{"BeachBall", 6}}));
                                TapKinds({"Duck", "Duck", "Duck"}, 0.3);
                            },
                            [] { return Observe::Popups().empty(); }, false}}) {
        SCOPED_TRACE(what);
        EnterLevel(SmallLevel());
        begin();
        // Keeps tapping for as long as the state lasts. With nothing loose it waits instead, so
        // that time goes on either way.
        while (busy())
            loose() > 0 ? void(TapKinds({"BeachBall"}, 0.1)) : game->Wait(0.1);
        // Both levels used here hold six BeachBalls, so a lower count means that a tap got
        // through.
        EXPECT_EQ(loose(), 6);
        if (takesAgain && loose() > 0) {
            TapKinds({"BeachBall"});
            EXPECT_EQ(loose(), 5);
        }
    }
}

TEST_F(BoosterTest, ExtraTimeIsOnTheClockWhenPlayBeginsInAnyOrder) {
    BootWith(5);
    // Both orders must give the same time on the clock, since the extra seconds must not be lost
    // if another booster follows or precedes them.
    for (const auto& picks : std::vector<std::vector<int>>{{2, 3}, {3, 2}}) {
        Pick(picks);
        EnterLevel(SmallLevel(), 1);
        EXPECT_TRUE(Shows(picks[0] == 2 ? "Extra Time" : "Laser"));
        EXPECT_FALSE(LevelView::TakesInput());
        EXPECT_THAT(Pressable(), IsEmpty());
        // Each of the two picks takes 1.9 s before play, and one second has passed: 3.8 - 1 = 2.8.
        EXPECT_NEAR(SecondsUntil(ClockRuns), 2 * 1.9 - 1, 0.1);
        const float seconds = float(SmallLevel().duration + Strength::kExtraSeconds);
        EXPECT_NEAR(SecondsLeft(), seconds, 0.05);
        game->Wait(1);
        EXPECT_NEAR(SecondsLeft(), seconds - 1, 0.05);
    }
    // One token for each of the two levels: 5 - 2 = 3.
    EXPECT_EQ(Tokens(ExtraTime), 3);
}

TEST_F(BoosterTest, LaserStrikesOnDuringPlayAndSparesWhatWasTapped) {
    BootWith(1);
    Pick({3});
    EnterLevel(SmallLevel(), 2.2);
    // A reference, so the sizes read below follow the live list.
    const auto& board = GameManager::Instance()->normalSpawnedObjects;
    // The first strike falls at 1.9 s, just before the 2.2 s waited, and leaves 8 of 9.
    EXPECT_EQ(board.size(), 8u);
    EXPECT_EQ(Tokens(Laser), 0);
    EXPECT_TRUE(ClockRuns());
    // Strikes are 2/3 s apart, so the second is due about 0.37 s from here.
    EXPECT_NEAR(SecondsUntil([&] { return board.size() == 7; }), 1.9 + 2 / 3.0 - 2.2, 0.08);

    TapKinds({"BeachBall"}, 4);
    EXPECT_THAT(Bar(), ElementsAre("BeachBall"));
    EXPECT_EQ(board.size(), 4u);
    EXPECT_FALSE(FindObject("LaserStrike"));

    // The pick is still set but its token is spent. The clock runs at once, without the 1.9 s of a
    // booster.
    EnterLevel(SmallLevel(), 0.1);
    EXPECT_TRUE(ClockRuns()) << "a retry passes over the pick that has no token";
}

TEST_F(BoosterTest, LightningSendsSixGoalObjectsIntoTheBarBeforePlay) {
    BootWith(2);
    // The pick 99 belongs to no booster and must take no time, as the timings below allow for a
    // single one.
    Pick({99, 1});
    EnterLevel(SmallLevel(), 2);
    EXPECT_THAT(Bar(), ElementsAre("Duck"));
    game->Wait(1);
    EXPECT_FALSE(LevelView::TakesInput());
    // After 1.9 s the six Ducks follow at 1.5 a second. Five gaps make 3.33 s, so 5.23 s in all,
    // of which 3 have passed.
    EXPECT_NEAR(SecondsUntil(ClockRuns), 1.9 + 5 / 1.5 - 3, 0.1);
    EXPECT_EQ(Goal("Duck"), 0);
    EXPECT_EQ(Tokens(SuperLightning), 1);
}

TEST_F(BoosterTest, AWinByLightningSpendsNoFurtherPickAndTeachesNothing) {
    BootWith(1, 8);
    // Lightning takes all three Ducks and so wins the level before the laser's turn comes.
    Pick({1, 3});
    EnterLevel(Level({{"Duck", 3}}, {{"Donut", 3}}), 7);
    EXPECT_THAT(Observe::Popups(), ElementsAre("WellDonePopup"));
    EXPECT_EQ(Tokens(Laser), 1);
    // The win leads to level 9, where Shuffle is taught. A tutorial behind the popup would have
    // raised the count to 2.
    EXPECT_EQ(Tokens(Shuffle), 1);
}

TEST_F(BoosterTest, TheLevelStartsAlthoughABoosterFails) {
    ExpectError("The pre-level booster 3 failed");
    BootWith(1);
    Pick({2, 3});
    EnterLevel(SmallLevel(), 1);
    // Breaks the second booster while the first still runs, until 1.9 s. At 2 s play must have
    // begun regardless.
    FindFirst<LaserBooster>()->preboosterPanel->Destroy();
    game->Wait(1);
    EXPECT_TRUE(ClockRuns() && LevelView::TakesInput());
}

TEST_F(BoosterTest, EachPowerupIsTaughtAtItsLevelWithAFreeToken) {
    // A negative count must not swallow the free token: it has to read 1 and not -2.
    BootWith(-3);
    // Undo is absent because its lesson waits for objects in the bar and not for the start of a
    // level.
    for (const auto& [kind, level] : {std::pair(Magnet, 3), {Shuffle, 9}, {FreezeTime, 16}, {Burrow, 30}}) {
        SCOPED_TRACE(kNames.at(kind));
        Player::ins().Level = level;
        EnterLevel(SmallLevel(), 1);
        EXPECT_THAT(Observe::Popups(), ElementsAre("TutorialPopup"));
        EXPECT_TRUE(Shows(Localization::Get(Of(kind).boosterDataSO->boosterDescription)));
        EXPECT_THAT(Pressable(), ElementsAre(kind));
        EXPECT_EQ(Tokens(kind), 1);
        EXPECT_FALSE(ClockRuns() || LevelView::TakesInput());
        // The hand points at the button, and its ring passes beneath the badge of the free token.
        const Ref<Object> hand = FindObject("TutorialHand");
        ASSERT_TRUE(hand);
        EXPECT_LT(glm::distance(hand->Position(), Of(kind).object().Position()), 0.01f);
        const std::vector<int> handDrawn = DrawnAt(*hand);
        const std::vector<int> badgeDrawn = DrawnAt(*Look(kind).counterParent);
        ASSERT_FALSE(handDrawn.empty() || badgeDrawn.empty());
        // The topmost part of the hand must still lie below the lowest part of the badge.
        EXPECT_LT(std::ranges::max(handDrawn), std::ranges::min(badgeDrawn));

        TapButton(kind);
        EXPECT_THAT(Observe::Popups(), IsEmpty());
        EXPECT_TRUE(ClockRuns());
        EXPECT_EQ(Tokens(kind), 0);
        EXPECT_FALSE(FindObject("TutorialHand"));
        // Waits for the effect to end, which for FreezeTime is the whole freeze, before the next
        // level is entered.
        SecondsUntil([kind] { return std::ranges::count(Pressable(), kind) == 1; });
    }
    EXPECT_EQ(Logged("Tüm görevler tamamlandı."), 4);
}

TEST_F(BoosterTest, UndoIsTaughtAtSixObjectsEvenIfTheyMergeAway) {
    BootWith(0, 5);
    EnterLevel(SmallLevel());
    // Five objects without a match are one short of the lesson, and the Suitcase is the sixth.
    TapKinds({"Duck", "Duck", "Donut", "Donut", "BeachBall"});
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    TapKinds({"Suitcase"});
    EXPECT_THAT(Pressable(), ElementsAre(Undo));
    TapButton(Undo);
    EXPECT_EQ(Bar().size(), 5u);
    EXPECT_THAT(Observe::Popups(), IsEmpty());

    EnterLevel(SmallLevel());
    // Tapped without a pause, all six are on their way before the two matches merge. The lesson
    // must come although the bar is empty by then.
    TapKinds({"Duck", "Duck", "BeachBall", "BeachBall", "Duck", "BeachBall"}, 0);
    game->Wait(2);
    ASSERT_THAT(Bar(), IsEmpty());
    EXPECT_THAT(Observe::Popups(), ElementsAre("TutorialPopup"));
    // With nothing to throw back, the tap must still close the lesson and let play go on.
    TapButton(Undo);
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    EXPECT_TRUE(ClockRuns() && LevelView::TakesInput());
}

TEST_F(BoosterTest, UndoTutorialEndedByAnotherPowerupLeavesUndoFreeOnAnEmptyBar) {
    BootWith(1, 5);
    EnterLevel(SmallLevel());
    TapKinds({"Duck", "Duck", "BeachBall", "BeachBall", "Duck", "BeachBall"}, 0);
    game->Wait(2);
    // During the lesson just the Undo button answers, so another powerup can be used only by
    // calling its handler directly.
    Of(Magnet).object().Get<InGameBoosters>()->ClickedPowerUpButton();
    game->Wait(3);
    TapButton(Undo);
    // One token from the profile plus the free one. Undo over an empty bar costs neither.
    EXPECT_EQ(Tokens(Undo), 2);
}

TEST_F(BoosterTest, QuittingDuringATutorialIsClean) {
    BootWith(0, 3);
    EnterLevel(SmallLevel(), 1);
    ASSERT_THAT(Observe::Popups(), ElementsAre("TutorialPopup"));
    // Enters a level while the popup is open. The new level teaches again, which is why its clock
    // stands still.
    EnterLevel(SmallLevel(), 1);
    EXPECT_FALSE(ClockRuns());
    Play("quit");
}

TEST_F(BoosterTest, ATutorialAnsweredBeforeItsPopupComesDoesNotStick) {
    BootWith(0, 3);
    EnterLevel(SmallLevel(), 0);
    // Catches the moment when the lesson has begun but its popup is not yet open. The answer must
    // also call off the popup.
    SecondsUntil([] { return FindFirst<InGameBoosterController>()->IsTeaching(); });
    FindFirst<InGameBoosters>()->ClickedPowerUpButton();
    game->Wait(0.2);
    EXPECT_THAT(Observe::Popups(), IsEmpty());
    EXPECT_TRUE(ClockRuns());
}

TEST_F(BoosterTest, AutoplayGetsThroughATutorialLevel) {
    BootWith(0, 3);
    EnterLevel(std::nullopt, 0);
    Play("autoplay");
    // The level rises from 3 to 4 on a win, so autoplay has both answered the lesson and finished
    // the level.
    EXPECT_EQ(Player::ins().Level, 4);
}

TEST_F(BoosterTest, TheSceneCanBeLeftInTheMiddleOfEveryEffect) {
    BootWith(50);
    for (const auto& [kind, name] : kNames) {
        EnterLevel(SmallLevel(), 1.5);
        // Gives Undo an object to throw back, so that its effect really runs.
        TapKinds({"Duck"}, 0.1);
        TapButton(kind);
        EXPECT_EQ(Tokens(kind), 49) << name;
        // The next round enters a new level one second into the effect, which tears down the scene
        // under it.
        game->Wait(1);
    }
    Pick({3, 1});
    // The laser takes the first 1.9 s and lightning starts sending at 3.8 s, so at 4.5 s the scene
    // is left while objects fly.
    EnterLevel(SmallLevel(), 4.5);
    // One second in, the first pick is still before its end at 1.9 s.
    EnterLevel(SmallLevel(), 1);
    // Every way out leads back into a level, so that the monkey keeps to the boosters.
    Scenes::Register("MenuScene", [] { Scenes::Load("GameScene"); });
    Play("monkey 40");
}
