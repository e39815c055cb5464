/*
 * Drives the animator and the skeleton over one shared limb, and reads the outcome from its
 * height, the cue count and the noted state changes. The clip's lift is added to the limb's rest
 * height of 100, so after t seconds of the clip it stands at 100 + 10t.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Support/Fixtures.h"

using testing::ElementsAre;

namespace {

struct Diary : StateBehaviour {
    void OnStateEnter(const std::string& state) override { notes.push_back("+" + state); }
    void OnStateExit(const std::string& state) override { notes.push_back("-" + state); }

    std::vector<std::string> notes;
};

struct AnimationTest : EngineTest {
    /// Lifts the limb by 10 in a second, and counts on the way.
    Clip Rise() { return Clip(1).Move(limb, {{0, Vec3(0)}, {1, {0, 10, 0}, Ease::Linear}}).Call(0.25f, Count(cues)); }
    // The counter is held by reference, so it must outlive the clip or animation that carries the
    // action.
    Action Count(int& counter) {
        return {"Count", figure, [&counter] { ++counter; }};
    }
    float Height() const { return limb.LocalPosition().y; }

    // Declared before the limb, whose initialiser adds a bone to it.
    Object& figure = NewObject("Figure");
    Object& limb = Skeleton::AddBone(figure, "Limb", {0, 100});
    int cues = 0;
};

} // namespace

TEST_F(AnimationTest, AnimatorFollowsTriggersFlagsAndEndsAndTellsItsBehaviours) {
    const auto diary = std::make_shared<Diary>();
    auto& animator = figure.Add<Animator>();
    animator.State("Idle").State("Jump", Rise()).State("Walk").Behave("Jump", diary).Behave("Walk", diary);
    animator.WhenTriggered("Go", "Idle", "Jump").WhenFinished("Jump", "Idle");
    animator.WhenFlag("Walks", true, Animator::kAnyState, "Walk");

    animator.speed = 2;
    animator.SetTrigger("Go");
    Frames(16);
    EXPECT_NEAR(Height(), 105, 0.01f);
    Seconds(1);
    EXPECT_EQ(Height(), 100);
    animator.SetFlag("Walks", true);
    Seconds(1);
    // Idle has no behaviour attached, so entering and leaving it is not noted.
    EXPECT_THAT(diary->notes, ElementsAre("+Jump", "-Jump", "+Walk"));
    EXPECT_EQ(cues, 1);

    ExpectError("no state 'Fly'");
    animator.Play("Fly");
    EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST_F(AnimationTest, StoppedAnimatorHoldsItsPoseAndStartsAfreshWhenReactivated) {
    auto& animator = figure.Add<Animator>().State("Jump", Rise());
    Seconds(0.5);
    animator.StopPlayback();
    Seconds(1);
    EXPECT_NEAR(Height(), 105, 0.01f);
    figure.SetActive(false).SetActive(true);
    Seconds(0.1);
    // Resuming would have reached 106; 101 shows that the clip began anew.
    EXPECT_NEAR(Height(), 101, 0.01f);
    // The second cue comes after the limb is gone: only 0.1 of its 0.25 seconds had passed.
    limb.Destroy();
    Seconds(1);
    EXPECT_EQ(cues, 2);
}

TEST_F(AnimationTest, SkeletonReportsEachLapFreezesSeeksAndReturnsToRest) {
    auto& skeleton = figure.Add<Skeleton>().AddAnimation("Rise", Rise());
    int laps = 0;
    const auto loop = [&] { skeleton.SetAnimation("Rise", true, Count(laps)); };
    skeleton.SetAnimation("Rise", false, {"Loop", figure, loop});
    Seconds(3.5);
    // One plain run, then laps that end at 2 and 3 seconds; the cue falls at 0.25, 1.25, 2.25 and
    // 3.25.
    EXPECT_EQ(laps, 2);
    EXPECT_EQ(cues, 4);

    skeleton.frozen = true;
    skeleton.SetTrackTime(0.2f);
    Seconds(1);
    EXPECT_NEAR(Height(), 102, 0.01f);
    skeleton.ClearTrack();
    EXPECT_EQ(Height(), 100);
}
