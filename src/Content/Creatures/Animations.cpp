/*
 * Builds each creature's animator in code. A Rig looks up the limbs by name, and its methods add
 * common motions such as standing, walking or hopping to a clip, which the Animate functions layer
 * with extras of their own. AddAnimator wires standing and one flagged state, and its callers
 * chain further states and triggers on to the result. Callbacks go in as timed calls within a
 * clip, so that game events keep step with the motion.
 */
#include "Content/Creatures/Animations.h"

#include "Engine/Animation/Animator.h"

namespace {

using enum Clip::Channel;

constexpr const char* kAny = Animator::kAnyState;
constexpr Vec3 kRest{0};
constexpr Vec3 kWhole{1};
/// Seconds of one lap of standing, at an animator's own speed.
constexpr float kStandingLap = 5.2f;

/// The limbs that the figures have in common. One that a figure lacks is empty, and clips pass over it.
struct Rig {
    explicit Rig(const Object& root)
        : pose(root.Find("Pose")), body(root.Find("Body")), eyes(root.Find("Eyes")), leftArm(root.Find("ArmLeft")),
          rightArm(root.Find("ArmRight")), leftFoot(root.Find("FootLeft")), rightFoot(root.Find("FootRight")) {}

    /// Raises both arms by `lift` degrees and beats them.
    Clip Flap(Clip clip, float lift, float swing, float cycles) const {
        // A roll with a single key holds its angle for the whole clip, and the sway beats about
        // it. Opposite signs mirror the arms. Walking, with a lift of 15 and a swing of 25, takes
        // them from -10 to 40 degrees.
        return clip.Roll(leftArm, {{0, -lift}})
            .Roll(rightArm, {{0, lift}})
            .Sway(leftArm, Rotation, {0, 0, -swing}, cycles)
            .Sway(rightArm, Rotation, {0, 0, swing}, cycles);
    }

    // Opposite signs send one foot forward while the other goes back. Like Flap, it takes a clip
    // by value and returns it extended, so the calls nest.
    Clip Stride(Clip clip, float cycles) const {
        return clip.Sway(leftFoot, Position, {0, 0.07f, -0.08f}, cycles)
            .Sway(rightFoot, Position, {0, -0.07f, 0.08f}, cycles);
    }

    /// Breathing and blinking, for an animator that plays at `speed`: a breath every 2.6 s and a blink every 5.2 s.
    /// Calm, so that each part moves well under a pixel a frame and is drawn again only once its move shows, which
    /// a creature that stands, as most do most of the time, then costs in few frames.
    Clip Stand(float speed = 1) const {
        const float length = kStandingLap * speed;
        // The blink is keyed back from the end of the lap: at speed 1 the eyes start to close at
        // 4.94, are shut at 5.04 and are open again at 5.2, where the loop starts over.
        return Flap(Clip(length).Looping(), 0, 7, 2)
            .Sway(body, Scale, {-0.02f, 0.035f, 0}, 2)
            .Stretch(eyes,
                     {{length - 0.26f * speed, kWhole}, {length - 0.16f * speed, {1, 0.1f, 1}}, {length, kWhole}});
    }

    Clip Walk() const {
        return Stride(Flap(Clip(0.36f).Looping(), 15, 25, 1), 1)
            .Sway(body, Rotation, {0, 0, 9})
            .Sway(pose, Position, {0, 0.04f, 0}, 2);
    }

    /// One jump a lap, with a squash on landing.
    Clip Hop(float length, float height) const {
        // The keys are fractions of the lap, so a hop of another length keeps its shape: at 1.5 s
        // it peaks at 0.6, lands at 1.2 and is flattest at 1.35.
        return Clip(length)
            .Looping()
            .Move(pose,
                  {{0, kRest}, {length * 0.4f, kUp * height, Ease::OutQuad}, {length * 0.8f, kRest, Ease::InQuad}})
            .Stretch(body, {{0, kWhole},
                            {length * 0.2f, {0.93f, 1.08f, 1}},
                            {length * 0.78f, kWhole},
                            {length * 0.9f, {1.14f, 0.84f, 1}},
                            {length, kWhole}});
    }

    Ref<Object> pose, body, eyes, leftArm, rightArm, leftFoot, rightFoot;
};

/// Stands, and plays `clip` in the state named after `flag` while that is set.
Animator& AddAnimator(Object& root, const Clip& stand, const std::string& flag, const Clip& clip) {
    // These two rules join the flagged state to Stand alone; a further state needs its own way in
    // and out.
    return root.Add<Animator>()
        .State("Stand", stand)
        .State(flag, clip)
        .WhenFlag(flag, true, "Stand", flag)
        .WhenFlag(flag, false, flag, "Stand");
}

} // namespace

void AnimateMushroom(Object& root, Action onThrow, Action onDig) {
    const Rig rig(root);
    const auto cap = root.Find("Cap");
    const Clip feelAbout = Clip(1)
                               .Looping()
                               .Sway(rig.body, Rotation, {0, 22, 5})
                               .Sway(cap, Rotation, {0, 0, 8}, 1, -0.2f)
                               .Sway(rig.rightArm, Rotation, {0, 0, 28}, 3)
                               .Roll(rig.leftArm, {{0, -35}});
    // Winds an arm back, then swings it over. The right arm goes to -40 and then 105 degrees, the
    // left to 40 and then -105.
    const auto heave = [](float side) {
        return Keys<float>{{0, 0}, {0.25f, -40 * side}, {0.42f, 105 * side}, {0.9f, 0}};
    };
    // The throw is called at 0.4, just before the arms reach their full swing at 0.42.
    const Clip toss =
        Clip(0.9f)
            .Stretch(
                rig.body,
                {{0, kWhole}, {0.25f, {1.2f, 0.72f, 1}}, {0.42f, {0.88f, 1.22f, 1}}, {0.8f, kWhole, Ease::OutBack}})
            .Move(cap, {{0.3f, kRest}, {0.5f, kUp * 0.22f}, {0.85f, kRest, Ease::OutBounce}})
            .Roll(rig.leftArm, heave(-1))
            .Roll(rig.rightArm, heave(1))
            .Call(0.4f, std::move(onThrow));
    // Three whole turns that gather speed, while the figure rises by 0.25, sinks to -0.55 and
    // shrinks to nothing. No rule follows its end, so it does not lead back to standing.
    const Clip dig = rig.Flap(Clip(1.5f), 70, 20, 5)
                         .Turn(rig.pose, {{0, kRest}, {1.5f, kUp * 1080.f, Ease::InQuad}})
                         .Move(rig.pose, {{0, kRest}, {0.25f, kUp * 0.25f}, {1.5f, kUp * -0.55f}})
                         .Scale(rig.pose, {{0.4f, 1}, {1.5f, 0}})
                         .Fade(root.Find("Shadow"), {{0.6f, 0.8f}, {1.5f, 0}})
                         .Call(0.2f, std::move(onDig));

    // Walking starts from Stand or Idle but ends in Stand, from where an Idle flag that is still
    // set leads on. The Walk flag has no rule from Throw, so it does not cut a toss short.
    AddAnimator(root, rig.Stand(), "Idle", feelAbout)
        .State("Walk", rig.Walk().Sway(cap, Rotation, {0, 0, 6}, 1, -0.25f))
        .State("Throw", toss)
        .State("Underground", dig)
        .WhenTriggered("Throw", kAny, "Throw")
        .WhenTriggered("Underground", kAny, "Underground")
        .WhenFlag("Walk", true, "Stand", "Walk")
        .WhenFlag("Walk", true, "Idle", "Walk")
        .WhenFlag("Walk", false, "Walk", "Stand")
        .WhenFinished("Throw", "Stand");
}

void AnimateEggHead(Object& root) {
    const Rig rig(root);
    const Clip rock = rig.Stride(rig.Flap(Clip(0.66f).Looping(), 30, 25, 2), 1).Sway(rig.body, Rotation, {0, 0, 15});
    const Clip shudder =
        rig.Flap(Clip(0.14f).Looping(), 80, 20, 1).Sway(rig.body, Rotation, {0, 0, 7}).Scale(rig.eyes, {{0, 1.25f}});
    // Born loops and no rule leads out of it, so the egg goes on shuddering.
    AddAnimator(root, rig.Stand(), "Idle", rock).State("Born", shudder).WhenTriggered("Born", kAny, "Born");
}

void AnimateEgglet(Object& root, Action onBite) {
    const Rig rig(root);
    const auto mouth = root.Find("Mouth");
    const auto hat = root.Find("Hat");
    // The mouth is wide open from 0.2 to 0.42, and the bite is called at 0.25, within that span.
    // The second dip, at 0.7, is a chew.
    const Clip eat =
        rig.Flap(Clip(0.8f), 40, 25, 3)
            .Stretch(mouth, {{0, kWhole},
                             {0.2f, {1.35f, 1.9f, 1.5f}},
                             {0.42f, {1.35f, 1.9f, 1.5f}},
                             {0.5f, {1, 0.3f, 1}},
                             {0.6f, kWhole},
                             {0.7f, {1, 0.3f, 1}},
                             {0.8f, kWhole}})
            .Stretch(rig.body, {{0, kWhole}, {0.25f, {1.2f, 1.3f, 1.2f}}, {0.5f, {1.3f, 0.9f, 1.2f}}, {0.8f, kWhole}})
            .Move(hat, {{0.3f, kRest}, {0.5f, kUp * 0.25f}, {0.8f, kRest}})
            .Call(0.25f, std::move(onBite));
    const Clip gloat = rig.Flap(rig.Hop(0.35f, 0.2f), 50, 25, 1).Sway(mouth, Scale, {0, 0.35f, 0}, 2);
    // Here Move is the flag and Idle a trigger that starts the gloat, whereas the mushroom has
    // Idle as a flag.
    AddAnimator(root, rig.Stand(), "Move", rig.Walk().Sway(mouth, Scale, {0, 0.4f, 0}).Sway(hat, Rotation, {0, 0, 12}))
        .State("Eat", eat)
        .State("Idle", gloat)
        .WhenTriggered("Eat", kAny, "Eat")
        .WhenFinished("Eat", "Stand")
        // Only from standing, so that the last bite is not cut short.
        .WhenTriggered("Idle", "Stand", "Idle");
}

void AnimateFish(Object& root) {
    const Rig rig(root);
    // Gives both of the fish's clips the same motion at two paces: 2 beats in 5.2 s standing, 2 in
    // 0.66 s hopping.
    const auto swim = [&](Clip clip, float cycles) {
        return clip.Sway(root.Find("Tail"), Rotation, {0, 0, 16}, cycles)
            .Sway(root.Find("Mouth"), Scale, Vec3(0.22f), cycles);
    };
    // Standing, it gapes and beats its tail once a breath.
    AddAnimator(root, swim(rig.Stand(), 2), "Hop",
                swim(rig.Flap(rig.Hop(0.66f, 0.3f), 10, 32, 3), 2).Sway(rig.body, Rotation, {0, 0, 12}));
}

void AnimateShellMonster(Object& root) {
    const Rig rig(root);
    const auto shell = root.Find("Shell");
    const Clip wiggle = rig.Stride(rig.Flap(Clip(1).Looping(), 35, 30, 2), 2)
                            .Sway(shell, Rotation, {0, 0, 22})
                            .Sway(rig.body, Position, {0.07f, 0, 0});
    // A full turn at an even rate ends where it began, so the loop shows no seam. Tracks with a
    // single key keep the shell enlarged and the body small and raised throughout.
    const Clip spin = rig.Stride(rig.Flap(Clip(0.45f).Looping(), 45, 30, 2), 2)
                          .Roll(shell, {{0, 0}, {0.45f, -360, Ease::Linear}})
                          .Scale(shell, {{0, 1.2f}})
                          .Scale(rig.body, {{0, 0.8f}})
                          .Move(rig.body, {{0, {0, 0.2f, -0.1f}}})
                          .Sway(rig.body, Rotation, {0, 0, 14});
    AddAnimator(root, rig.Stand(1.5f), "Idle", wiggle).State("Spin", spin).WhenTriggered("Spin", kAny, "Spin");
}

void AnimateSnowball(Object& root) {
    const Rig rig(root);
    const auto hat = root.Find("Hat");
    const Clip dance = rig.Flap(rig.Hop(0.8f, 0.14f), 15, 30, 2)
                           .Sway(rig.body, Rotation, {0, 0, 10})
                           .Sway(hat, Rotation, {0, 0, 10}, 1, -0.2f);
    // Not looped: within 1.1 s the whole figure swells to 1.6 times its size, ever faster, and the
    // hat lifts from 0.5 on.
    const Clip swell = rig.Flap(Clip(1.1f), 30, 25, 8)
                           .Scale(rig.pose, {{0, 1}, {1.1f, 1.6f, Ease::InQuad}})
                           .Sway(rig.body, Rotation, {0, 0, 6}, 10)
                           .Scale(rig.eyes, {{0, 1}, {0.4f, 1.3f}})
                           .Move(hat, {{0.5f, kRest}, {1.1f, kUp * 0.35f}});
    // Explode is a flag obeyed from any state, and no rule leads back once it is cleared.
    AddAnimator(root, rig.Stand(), "Idle", dance).State("Explode", swell).WhenFlag("Explode", true, kAny, "Explode");
}

void AnimateChicken(Object& root) {
    const Rig rig(root);
    const Clip flutter =
        rig.Stride(rig.Flap(rig.Hop(1.5f, 0.14f), 45, 40, 3), 2).Sway(root.Find("Comb"), Rotation, {0, 0, 16}, 2);
    // For an animator at speed 3: the standing clip of 15.6 s then takes 5.2, and a flutter of 1.5
    // takes half a second.
    AddAnimator(root, rig.Stand(3), "Idle", flutter);
}
