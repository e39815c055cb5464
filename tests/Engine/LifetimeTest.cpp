/*
 * Checks when objects, their components and the work they started come to an end. Recorder writes
 * each hook it receives into a shared trace, whose order the tests compare, and Counter supplies a
 * coroutine that never finishes by itself. Destruction completes only as frames run, so the tests
 * call Destroy, run frames and then look at references, traces and live counts.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Motions.h"
#include "Support/Fixtures.h"

using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

// Holds the trace by reference, so the trace has to outlive the component.
struct Recorder : Component {
    Recorder(Trace& into, std::string label) : trace(into), name(std::move(label)) {}

    void OnCreate() override { trace.push_back(name + " create"); }
    void OnEnable() override { trace.push_back(name + " enable"); }
    void OnStart() override { trace.push_back(name + " start"); }
    void OnDisable() override { trace.push_back(name + " disable"); }
    void OnDestroy() override { trace.push_back(name + " destroy"); }

    Trace& trace;
    std::string name;
};

struct Counter : Component {
    using Component::Listen;

    // Counts once as soon as it starts, before its first wait, and then once per frame until it is
    // stopped from outside.
    Task<> CountForever() {
        for (;; co_await NextFrame())
            ++count;
    }

    int count = 0;
};

// Takes the reference by value so that it lives in the coroutine's own frame across the wait.
Task<> Await(Ref<Counter> counter) { co_await counter->CountForever(); }

struct LifetimeTest : EngineTest {
    // Ends the application while the trace still exists. Members are destroyed before the base
    // class, so hooks run from the base destructor would write into a dead vector.
    ~LifetimeTest() override { application.reset(); }

    Trace trace;
};

TEST_F(LifetimeTest, ReferenceEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Ref parent = NewObject("Parent");
    const Ref child = parent->Child("Child");
    parent->Destroy();
    EXPECT_TRUE(child);
    Frames();
    // Two new objects, as many as were destroyed, to take up the freed slots.
    NewObject("First");
    NewObject("Second");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Destroy(), EmptyReference);
}

TEST_F(LifetimeTest, SceneLoadRunsEachKindOfHookForAllBeforeTheNextKind) {
    Scenes::Register("Scene", [&] {
        NewObject("A").Add<Recorder>(trace, "a");
        NewObject("B").Add<Recorder>(trace, "b");
    });
    const Ref kept = NewObject("Kept");
    kept->KeepAcrossScenes();
    application->Launch("Scene");
    // Drops the hooks of the first launch, so that only the reload is compared.
    trace.clear();

    Scenes::Load("Scene");
    Frames();
    EXPECT_THAT(trace, ElementsAre("a disable", "b disable", "a destroy", "b destroy", "a create", "b create",
                                   "a enable", "b enable", "a start", "b start"));
    EXPECT_TRUE(kept);
}

TEST_F(LifetimeTest, ObjectMarkedForDestructionGetsNoEnableOrStartHook) {
    // Destroyed while still being built: it has had its create hook but was never enabled, so it
    // gets no disable hook either.
    Instantiate([&](Object& root) { root.Add<Recorder>(trace, "early").object().Destroy(); });
    // Destroyed after Instantiate has enabled it but before a frame could start it, so enable is
    // paired with disable and start is missing.
    Instantiate([&](Object& root) { root.Add<Recorder>(trace, "late"); }).Destroy();
    Frames();
    EXPECT_THAT(trace, ElementsAre("early create", "late create", "late enable", "late disable", "early destroy",
                                   "late destroy"));
}

TEST_F(LifetimeTest, EverythingThatAnOwnerStartedEndsWithIt) {
    Event<> event;
    auto& owner = NewObject("Owner").Add<Counter>();
    // Refers to the owner directly, so no call may come after the owner's end.
    const auto touch = [&owner] { ++owner.count; };
    owner.StartRoutine(owner.CountForever());
    owner.StartTask(owner.CountForever());
    // The task itself has an unlimited lifetime; it has to end because the coroutine it awaits
    // belongs to the owner.
    Tasks::Start(Lifetime::Forever(), Await(owner));
    owner.CallAfter(0.2f, touch);
    owner.CallEvery(0, 0.05f, touch);
    DelayedCall(owner, 0.2f, touch);
    MoveTo(owner.object(), kUp, 0.2f).OnComplete(owner, touch);
    MoveTo(NewObject("Other"), kUp, 0.2f).OnUpdate(owner, touch).OnComplete(owner, touch);
    // The sequence is not tied to the owner either, but the tween inside it acts on the owner's
    // object.
    Sequence(Lifetime::Forever()).Wait(0.1f).Append(ScaleTo(owner.object(), 2.f, 0.2f));
    event.Subscribe(owner, touch);

    Frames(3);
    owner.object().Destroy();
    // Outlasts every delay above, the longest being the sequence with 0.1 + 0.2 seconds, so a
    // callback left behind would have come due.
    Seconds(1);
    event.Raise();
    EXPECT_EQ(Tasks::LiveCount(), 0U);
    EXPECT_EQ(Tweens::LiveCount(), 0U);
}

TEST_F(LifetimeTest, DeactivatingStopsRoutinesAndListeningButNotTasksOrDelayedCalls) {
    Event<> event;
    Object& object = NewObject("Object");
    auto& routine = object.Add<Counter>();
    auto& task = object.Add<Counter>();
    bool called = false;
    routine.StartRoutine(routine.CountForever());
    routine.Listen(event, [&] { ++routine.count; });
    task.StartTask(task.CountForever());
    task.CallAfter(0.05f, [&] { called = true; });

    object.SetActive(false);
    Frames(5);
    event.Raise();
    // The 1 is from the routine's start; neither the five frames nor the raised event adds to it.
    EXPECT_EQ(routine.count, 1);
    // One count at the start and one for each of the five frames.
    EXPECT_EQ(task.count, 6);
    EXPECT_TRUE(called);
}

TEST_F(LifetimeTest, EventCallsASnapshotInOrderAndSurvivesAFailingListener) {
    ExpectError("listener failed");
    Event<> event;
    const Span first;
    const Span removed;
    event.Subscribe(first, [&] {
        trace.emplace_back("first");
        // Takes effect within the running raise: "removed" is not called although it was
        // subscribed when the raise began. The listener added next has to wait for a later raise.
        event.Unsubscribe(removed);
        event.Subscribe(first, [&] { trace.emplace_back("added"); });
        // Ends this listener only; "last" is still called.
        throw std::runtime_error("listener failed");
    });
    event.Subscribe(removed, [&] { trace.emplace_back("removed"); });
    event.Subscribe(first, [&] { trace.emplace_back("last"); });
    event.Raise();
    EXPECT_THAT(trace, ElementsAre("first", "last"));
}

} // namespace
