/*
 * Runs coroutine tasks, delayed calls and tweens on a stepped clock and compares the results with
 * worked-out times and positions. The fixture's coroutines append to one shared vector as they
 * resume, so the order of its entries is the order of events. Tests start the work, advance time
 * by frames or seconds, then assert just before and just after a due moment.
 */
#include "Engine/Tween/Motions.h"
#include "Support/Fixtures.h"

using testing::ElementsAre;

namespace {

struct TimingTest : EngineTest {
    Task<> NoteAfter(float seconds, std::string note) {
        co_await Wait(seconds);
        notes.push_back(note);
    }

    Task<> NoteAfterBoth() {
        std::vector<Task<>> both;
        both.push_back(NoteAfter(0.5f, "slow"));
        both.push_back(NoteAfter(0.1f, "fast"));
        // Both waits run side by side: this ends after 0.5 s, not 0.6 s, and with the 0.5 s move
        // "all" is due at 1.0 s.
        co_await WhenAll(std::move(both));
        co_await MoveTo(object, kUp, 0.5f);
        notes.emplace_back("all");
    }

    Task<> NoteUnlessCancelled(Ref<CancellationSource> source) {
        co_await Wait(0.2f, *source);
        notes.emplace_back("not cancelled");
    }

    Task<> StopSelf() {
        // Lets Tasks::Start return first, so that the test has stored the handle used next.
        co_await NextFrame();
        handle.Stop();
        notes.emplace_back("stopping");
        co_await NoteAfter(0, "too late");
    }

    static Task<> Throw() {
        co_await NextFrame();
        throw std::runtime_error("task failed");
    }

    Ref<Object> object = NewObject("Object");
    std::vector<std::string> notes;
    TaskHandle handle;
};

TEST_F(TimingTest, ScaledWaitsFollowTheTimeScaleAndRealTimeOnesDoNot) {
    Clock::SetScale(0.5f);
    Tasks::Start(*object, NoteAfter(1, "scaled"));
    DelayedCall(*object, 1, [&] { notes.emplace_back("real"); });
    // One scaled second at scale 0.5 lasts two real ones, or 120 frames, so frame 119 is still too
    // early.
    Frames(119);
    EXPECT_THAT(notes, ElementsAre("real"));
    Frames();
    EXPECT_THAT(notes, ElementsAre("real", "scaled"));
}

TEST_F(TimingTest, TaskAwaitsSeveralTasksAndATween) {
    Tasks::Start(*object, NoteAfterBoth());
    Seconds(0.9);
    EXPECT_THAT(notes, ElementsAre("fast", "slow"));
    Seconds(0.2);
    EXPECT_THAT(notes, ElementsAre("fast", "slow", "all"));
}

TEST_F(TimingTest, CancellingStoppingAndThrowingEndOnlyThatTask) {
    ExpectError("task failed");
    CancellationSource source;
    Tasks::Start(*object, Throw());
    Tasks::Start(*object, NoteUnlessCancelled(source));
    handle = Tasks::Start(*object, StopSelf());
    Tasks::Start(*object, NoteAfter(0.3f, "unharmed"));
    source.Cancel();
    Seconds(1);
    EXPECT_THAT(notes, ElementsAre("stopping", "unharmed"));
}

TEST_F(TimingTest, TweenReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    MoveTo(object, Axis::X, 20, 1).Delay(0.5f);
    Seconds(0.25);
    object->SetPosition({10, 0, 0});
    Seconds(0.75);
    // Halfway through the tween, quadratic ease-out has covered 0.75 of the way from 10 to 20.
    EXPECT_NEAR(object->Position().x, 17.5f, 0.01f);
}

TEST_F(TimingTest, SequenceCarriesLeftoverTimeAndCallsOnEveryLap) {
    int laps = 0;
    Sequence(*object)
        .Append(MoveTo(object, Axis::X, 1, 0.1f))
        .Append(MoveTo(object, Axis::Y, 1, 0.2f).With(Ease::Linear))
        .Call([&] { ++laps; })
        .Loops(kForever);
    // One step spans both tweens: 0.1 s finishes X and the other 0.05 s is a quarter of Y.
    application->Step(0.15);
    EXPECT_EQ(object->Position().x, 1);
    EXPECT_NEAR(object->Position().y, 0.25f, 0.001f);
    // 1.05 s in total is three laps of 0.3 s plus the same 0.15 s.
    Seconds(0.9);
    EXPECT_EQ(laps, 3);
    EXPECT_NEAR(object->Position().y, 0.25f, 0.001f);
}

TEST_F(TimingTest, ReusableYoyoWaitsForItsTurnAndCanBeRestartedMidway) {
    const Tween pulse = ScaleTo(object, 2.f, 0.5f).With(Ease::Linear).Loops(2, Loop::Yoyo).Reusable();
    Seconds(1);
    EXPECT_EQ(object->LocalScale().x, 1);
    // The first round stops midway, so the second must restart from scale 1.
    for (const double played : {0.25, 2.0}) {
        pulse.Restart();
        Seconds(played);
    }
    EXPECT_EQ(object->LocalScale().x, 1);
    pulse.Restart();
    Seconds(0.5);
    EXPECT_NEAR(object->LocalScale().x, 2, 0.001f);
}

TEST_F(TimingTest, SpeedBasedMovesPathsAndKilledTweensEndWhereTheyShould) {
    // The distance is 10, which at speed 5 takes 2 s, or 120 frames.
    MoveTo(object, {6, 0, 8}, 5).AtSpeed().OnComplete(*object, [&] { notes.emplace_back("arrived"); });
    Frames(119);
    EXPECT_TRUE(notes.empty());
    Frames();
    FollowPath(object, {{6, 0, 9}, {6, 0, 18}}, 1, 0.01f).With(Ease::Linear).OnComplete(*object, [&] {
        notes.clear();
    });
    // Half of the path from z 8 to 18 ends at 13.
    Seconds(0.5);
    KillTweens(*object);
    Seconds(1);
    EXPECT_NEAR(object->Position().z, 13, 0.1f);
    EXPECT_THAT(notes, ElementsAre("arrived"));
}

} // namespace
