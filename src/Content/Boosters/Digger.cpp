/*
 * Builds the mole, its molehill and the animator that takes it from emerging to diving away.
 * `BuildDigger` lays out the objects and passes three of them as a `Rig` to the clip functions,
 * which find the limbs by name. The state and trigger names belong to `BurrowEffect`, which
 * follows the animation through a listener. Meanwhile a component keeps the whole figure facing
 * the screen, whatever the heading of the root.
 */
#include "Content/Boosters/Digger.h"

#include "Content/Boosters/Effects.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Burrow.h"

namespace {

constexpr Clip::Channel kTurn = Clip::Channel::Rotation;
constexpr Clip::Channel kShift = Clip::Channel::Position;

/// Turned as the screen is, whichever way its parent heads: seen from above, a mole that really turned would be a
/// helmet, or stand on its head. Only `figure` hints at the heading.
class FaceViewer : public Component {
public:
    // Must be set before the first late update, which uses it without a check.
    Ref<Object> figure;

private:
    void OnLateUpdate() override {
        // Sets the world rotation, so the parent's heading cancels out. It is done late, after the
        // frame's ordinary updates may have turned the parent.
        object().SetRotation(FacingViewer());
        // From -1 to 1. Heading along +x gives 1 and a turn of -28 degrees, heading along z gives
        // 0 and no turn.
        const float sideways = (object().Parent()->Rotation() * kForward).x;
        figure->SetLocalRotation(Euler(-8, -28 * sideways, 0));
    }
};

struct Rig {
    Ref<Object> whole; ///< With its mound.
    Ref<Object> body;
    Ref<Object> paws; ///< Never scaled, since the carried object hangs here.

    // The names must match those of the model's parts.
    Ref<Object> Limb(const char* name) const { return body->Find(name); }

    /// Swings both arms as mirror images; the angles are the right arm's.
    Clip& Arms(Clip& clip, Keys<Vec3> keys) const {
        // The right arm goes first, since the loop below then flips the keys. They are a copy, so
        // the caller's stay as they were.
        clip.Turn(Limb("ArmRight"), keys);
        for (auto& key : keys)
            key.value *= Vec3(1, -1, -1);
        return clip.Turn(Limb("ArmLeft"), keys);
    }
};

// The mound pops up first, then the mole shoots from 0.6 below its place to 0.3 above, and settles
// at its rest pose, where `Waddle` takes over.
Clip Emerge(const Rig& rig) {
    Clip clip(0.55f);
    clip.Scale(rig.whole, {{0, 0}, {0.18f, 1, Ease::OutBack}})
        .Scale(rig.body, {{0.1f, 0}, {0.38f, 1, Ease::OutBack}})
        .Move(rig.body, {{0.1f, {0, -0.6f, 0}}, {0.33f, {0, 0.3f, 0}, Ease::OutQuad}, {0.55f, Vec3(0)}});
    return rig.Arms(clip, {{0.1f, Vec3(0)}, {0.33f, {0, 0, 60}}, {0.55f, Vec3(0)}});
}

// The arms get the same turn here, not a mirrored one, so one rises as the other falls. The feet
// move in opposite directions, and the body bobs twice a round, once for each step.
Clip Waddle(const Rig& rig) {
    return Clip(0.36f)
        .Looping()
        .Sway(rig.body, kTurn, {0, 0, 8})
        .Sway(rig.body, kShift, {0, 0.04f, 0}, 2)
        .Sway(rig.Limb("Head"), kTurn, {0, 0, -6})
        .Sway(rig.Limb("ArmLeft"), kTurn, {0, 0, 42})
        .Sway(rig.Limb("ArmRight"), kTurn, {0, 0, 42})
        .Sway(rig.Limb("FootLeft"), kShift, {0, 0.07f, 0})
        .Sway(rig.Limb("FootRight"), kShift, {0, -0.07f, 0});
}

// Where `Catch` leaves the arms and `Hurl` picks them up. Sharing it keeps them from jumping
// between the two states.
constexpr Vec3 kHug{0, 40, -25};

Clip Catch(const Rig& rig) {
    Clip clip(0.6f);
    clip.Stretch(rig.body, {{0.25f, Vec3(1)}, {0.34f, {1.12f, 0.88f, 1}}, {0.55f, Vec3(1)}});
    return rig.Arms(clip, {{0, Vec3(0)}, {0.15f, {0, 0, 45}}, {0.32f, kHug}});
}

// The paws carry the object up by 0.55 and are back by 0.24 s, while the body leans one way and
// then whips to the other.
Clip Hurl(const Rig& rig) {
    Clip clip(0.3f);
    clip.Move(rig.paws, {{0, Vec3(0)}, {0.15f, {0, 0.55f, 0}}, {0.24f, Vec3(0), Ease::InQuad}})
        .Turn(rig.body, {{0, Vec3(0)}, {0.15f, {18, 0, 0}}, {0.26f, {-16, 0, 0}}});
    return rig.Arms(clip, {{0, kHug}, {0.15f, {0, 20, 70}}, {0.26f, {0, 20, -55}}});
}

// The mole hops, spins once and sinks out of sight by 0.7 s. The mound closes last, from 0.66 to
// 0.8 s.
Clip Leave(const Rig& rig) {
    Clip clip(0.8f);
    clip.Move(rig.body, {{0.2f, Vec3(0)}, {0.42f, {0, 0.45f, 0}, Ease::OutQuad}, {0.7f, {0, -0.6f, 0}, Ease::InQuad}})
        .Turn(rig.body, {{0.3f, Vec3(0)}, {0.7f, {0, 360, 0}}})
        .Scale(rig.body, {{0.45f, 1}, {0.7f, 0, Ease::InQuad}})
        .Scale(rig.whole, {{0.66f, 1}, {0.8f, 0}});
    return rig.Arms(clip, {{0, Vec3(0)}, {0.1f, {0, 0, 65}}, {0.2f, {0, 0, 20}}, {0.32f, {0, 0, 70}}});
}

// Emerging leads to moving by itself, and grabbing to throwing. A grab is taken only while moving,
// a dive from any state. Nothing but a dive leads out of the throw.
void AddAnimator(Object& root, const Rig& rig) {
    using Effect = BurrowEffect;
    auto& animator = root.Add<Animator>();
    animator.State("Emerge", Emerge(rig))
        .State(Effect::Move, Waddle(rig))
        .State(Effect::Grab, Catch(rig))
        .State(Effect::Throw, Hurl(rig))
        .State(Effect::Dive, Leave(rig))
        .WhenFinished("Emerge", Effect::Move)
        .WhenTriggered(Effect::Grab, Effect::Move, Effect::Grab)
        .WhenFinished(Effect::Grab, Effect::Throw)
        .WhenTriggered(Effect::Dive, Animator::kAnyState, Effect::Dive);
    // One listener serves four states. Emerging is left out, so it is not told of that one.
    const auto listener = std::make_shared<BurrowAnimationListener>();
    for (const char* state : {Effect::Move, Effect::Grab, Effect::Throw, Effect::Dive})
        animator.Behave(state, listener);
}

} // namespace

void BuildDigger(Object& root) {
    root.name = "Digger";
    // Lifted, or a deep pile would hide it.
    root.Add<Overlay>();
    // Turned here as well, so that the mole already lies right before the first late update.
    Object& stand = root.Child("Stand").SetLocalRotation(FacingViewer());
    Object& whole = stand.Child("Whole");
    Object& mound = whole.Child("Mound").SetLocalPosition({0, -0.6f, -0.4f}).SetLocalRotation(Euler(-36, 0, 0));
    AddModel(mound, "Props/Molehill").gloss = 0;
    // A burst of 12 clods as the mound appears, then 16 a second for as long as it stays.
    Emit(mound, "BoosterEffects/Clod",
         {.burst = 12,
          .rate = 16,
          .lifetime = {0.35f, 0.55f},
          .speed = {2, 4},
          .direction = {10, 170},
          .spread = {0.7f, 0.1f},
          .gravity = {0, -12},
          .size = {0.12f, 0.24f},
          .spin = {-400, 400}});

    Object& figure = whole.Child("Figure").SetLocalPosition({0, 0.2f, -0.9f}).SetLocalScale(1.35f);
    stand.Add<FaceViewer>().figure = figure;
    Object& body = figure.Child("Body");
    AddModel(body, "Creatures/Digger");
    // Hangs from the stand, beside `whole` and not inside it, so the clips that scale the mole and
    // its mound never scale what it carries.
    Object& paws = stand.Child("Paws").SetLocalPosition({0, -0.42f, -2.3f});
    root.Add<BurrowHelper>().objectPosition = paws;

    // A trigger on its own child of the root, outside the stand that is turned to the screen.
    Object& reach = root.Child("Reach");
    reach.Add<Collider>(Collider::Sphere{1}, true);
    reach.Add<WakeUp>();
    // Comes last, since the clips look up limbs that exist only once the body has its model.
    AddAnimator(root, {whole, body, paws});
}
