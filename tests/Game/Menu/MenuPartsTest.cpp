/*
 * Puts the menu's small parts through their calls and checks what they leave behind: letters noted
 * by queued sequences, a group's alpha, a grid's spacing, a callback count. Tests build their own
 * objects, call the part and mostly let a stated time pass before checking. The waits between
 * calls decide which state is under test, so changing one can change what a test proves.
 */
#include "Engine/Core/Screen.h"
#include "Game/Menu/Decorations/DynamicGridSpacing.h"
#include "Game/Menu/Decorations/SpineAnimationController.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Menu/UI/UIFader.h"
#include "Support/Fixtures.h"

namespace {

class SequenceTest : public EngineTest {
protected:
    Action Note(char letter) {
        return {"Note", runner, [this, letter] { played += letter; }};
    }

    SequenceManager& runner = NewObject("Runner").Add<SequenceManager>();
    // Has to stay below runner: members are initialised in order of declaration, and this one
    // binds to it.
    const Action done = BIND(runner, CompleteAction);
    std::string played;
};

TEST_F(SequenceTest, PlaysRequestsInOrderOneStepAtATime) {
    runner.sequences = {
        {"A", {{"", {Note('a'), BIND(runner, CompleteCurrentActionWithDelay, 1)}}, {"", {Note('A'), done}}}},
        {"B", {{"", {BIND(runner, StartSpecificSequence, "C"), Note('b'), done}}}},
        {"C", {{"", {Note('c'), done}}}},
        {"Empty", {}},
    };
    // A starts at once, so B and Empty make the queue count of 2. B requests C while it runs,
    // which puts C behind the second A. After the 1 second delay "A", "b" and a new "a" follow,
    // and a second later "A" and "c".
    for (const char* name : {"A", "B", "Empty", "A"})
        runner.StartSpecificSequence(name);
    EXPECT_EQ(Logged("Sequence 'Empty' added to queue! Queue count: 2"), 1);
    Seconds(0.9);
    EXPECT_EQ(played, "a");
    Seconds(0.2);
    EXPECT_EQ(played, "aAba");
    Seconds(1);
    EXPECT_EQ(played, "aAbaAc");
    EXPECT_EQ(Logged("All sequences completed!"), 1);
}

TEST_F(SequenceTest, NeitherAnUnknownNameNorAFailingCallStallsIt) {
    ExpectError("Sequence 'a' not found!");
    ExpectError("Exception in Fail");
    // The throwing call stands before the note in the same step, so an "a" in played shows that
    // the rest of the step still runs.
    runner.sequences = {{"A", {{"", {{"Fail", runner, [] { throw std::runtime_error("no"); }}, Note('a'), done}}}}};
    runner.StartSpecificSequence("a");
    runner.CompleteAction();
    runner.StartSpecificSequence("A");
    EXPECT_EQ(played, "a");
    EXPECT_FALSE(runner.IsRunning());
}

using MenuPartsTest = EngineTest;

TEST_F(MenuPartsTest, AFadeOutTakesOverFromAFadeInAndDeactivates) {
    Object& parent = NewObject("Parent");
    auto& fader = parent.Child("Faded").Add<UIFader>();
    fader.canvasGroup = fader.object().Add<Group>(0.f);
    const float& alpha = fader.canvasGroup->alpha;

    fader.FadeIn();
    Seconds(1.5);
    fader.FadeOut();
    Seconds(0.9);
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    Seconds(1.2);
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(fader.object().IsActiveSelf());

    parent.SetActive(false);
    // This request is dropped rather than postponed: activating the parent afterwards does not
    // bring the fade back.
    fader.FadeIn();
    Seconds(0.1);
    parent.SetActive(true);
    Seconds(2.1);
    EXPECT_EQ(alpha, 0) << "under an inactive parent nothing fades";

    fader.FadeIn();
    fader.FadeOut();
    Seconds(2.2);
    EXPECT_EQ(alpha, 1) << "the pending fade-in wins";
}

TEST_F(MenuPartsTest, AFadeInWinsOnWhicheverFrameOfAFadeOutItComes) {
    auto& fader = NewObject("Faded").Add<UIFader>();
    fader.canvasGroup = fader.object().Add<Group>();
    fader.fadeDuration = 0.1f;
    fader.onStartDelay = 0;
    // The gap between the two calls grows from 0 to 11 frames. Each round must end fully shown,
    // which is also where the next one starts.
    for (int frames = 0; frames < 12; ++frames) {
        fader.FadeOut();
        Frames(frames);
        fader.FadeIn();
        Seconds(0.3);
        EXPECT_TRUE(fader.object().IsActive() && fader.canvasGroup->alpha == 1) << frames;
    }
}

TEST_F(MenuPartsTest, AGridSpreadsOnlyOnTallScreens) {
    // Spacing is expected to grow with the height: 150 * 2400 / 1920 = 187.5.
    for (const auto& [height, spacing, padding] : {std::tuple{1920, 150.f, 0.f}, {2400, 187.5f, 62.f}}) {
        Screen::Get().size = {1080, height};
        auto& grid = NewObject("Grid").Add<Grid>(2, Vec2(10), Vec2(150));
        grid.object().Add<DynamicGridSpacing>();
        Frames();
        EXPECT_EQ(grid.spacing, Vec2(spacing));
        EXPECT_EQ(grid.paddingStart, padding);
    }
}

TEST_F(MenuPartsTest, AnAnimatedFigureRestsUntilClickedAndCallsBackOnce) {
    auto& button = NewObject("Button").Add<SpineAnimationController>();
    button.spineButton = button.object().Add<Skeleton>().AddAnimation(button.animationName, Clip(1));
    button.isFinishAndFrameToStart = true;
    int calls = 0;
    button.action.Subscribe(button, [&] { ++calls; });
    Seconds(2);
    button.OnPlayButtonClick();
    Seconds(0.2);
    EXPECT_EQ(calls, 0);
    // Comes 0.2 seconds after the first click, before its callback, and must not earn a second
    // one.
    button.OnPlayButtonClick();
    Seconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(button.spineButton->TrackTime(), 20 / Skeleton::kFramesPerSecond);
}

} // namespace
