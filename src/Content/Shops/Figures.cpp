/*
 * Builds two jointed characters and their animations out of sprites. Each is a tree of bones,
 * where a part follows the bone it hangs from, and a Skeleton on the holder gets the clips
 * kShowOff and kIdle. Both idles extend the same Breathing clip with arm movements of their own.
 * Parts such as eyelids and the bolt are in place all the time and become visible only through the
 * fades that Flashes makes.
 */
#include "Content/Shops/Figures.h"

#include "Engine/Render/Graphic.h"

namespace {

using Channel = Clip::Channel;

// `part` names both the bone and its sprite. `joint` is the point the part turns about, in the
// parent's space, and `box` places the picture around that point.
Object& AddPart(Object& parent, const std::string& part, Vec2 joint, const Box& box) {
    return Skeleton::AddBone(parent, part, joint, Sprites::Load("Offers/" + part), box);
}

/// A part that shows only while a clip fades it in.
Object& AddHiddenPart(Object& parent, const std::string& part, Vec2 joint, const Box& box) {
    return AddPart(parent, part, joint, box).Add<Group>(0.f).object();
}

/// Shows a hidden part for `seconds` from each of the `times`.
Keys<float> Flashes(std::initializer_list<float> times, float seconds) {
    constexpr float kEdge = 0.02f;
    // Flashes({0.5}, 1.2) gives 0 until 0.48 s, 1 from 0.5 to 1.7 s, and 0 again from 1.72 s. For
    // the keys to stay in order the times must rise, start after 0.02 s and lie more than
    // `seconds` plus 0.04 s apart.
    Keys<float> keys{{0, 0}};
    for (const float time : times)
        keys.insert(keys.end(), {{time - kEdge, 0}, {time, 1}, {time + seconds, 1}, {time + seconds + kEdge, 0}});
    return keys;
}

// Returns the clip unfinished in effect: both characters chain their arm movements onto it. The
// eyelids close at 1.1 and 2.7 s, and the second blink is over before the clip ends at 3.2 s.
Clip Breathing(Object& body, Object& head, Object& eyelids) {
    return Clip(3.2f)
        .Sway(body, Channel::Scale, {-0.008f, 0.018f, 0}, 2)
        .Sway(head, Channel::Rotation, {0, 0, 4})
        .Fade(eyelids, Flashes({1.1f, 2.7f}, 0.12f));
}

/// Swings an arm in to the chest and strikes it four times, starting at `first`.
Keys<float> Drumming(float first) {
    // With `first` at 0.5 the strikes fall at 0.5, 0.82, 1.14 and 1.46 s, each followed by a
    // rebound to 8 degrees 0.18 s later. `first` has to lie after 0.3 s and before 1.06 s, or the
    // keys would run out of order.
    Keys<float> keys{{0, 0}, {0.3f, -40}};
    for (int beat = 0; beat < 4; ++beat) {
        const float time = first + 0.32f * float(beat);
        keys.insert(keys.end(), {{time, 50, Ease::InQuad}, {time + 0.18f, 8}});
    }
    keys.push_back({2.2f, 0});
    return keys;
}

} // namespace

Skeleton& Figures::AddGorilla(Object& holder) {
    Object& body = AddPart(holder, "GorillaBody", {0, 0}, Box::At(0, 216, 480, 432));
    const Box arm = Box::At(-24, -150, 190, 369);
    Object& left = AddPart(body, "GorillaArm", {-190, 350}, arm);
    // Flipping this bone lets the right arm use the left arm's joint, box and angles: -190 comes
    // out at 190, and the same positive angle swings either arm inwards.
    Object& mirror = Skeleton::AddBone(body, "Mirror", {0, 0}).SetLocalScale({-1, 1, 1});
    Object& right = AddPart(mirror, "GorillaArm", {-190, 350}, arm);
    Object& head = AddPart(body, "GorillaHead", {0, 380}, Box::At(0, 130, 384, 372));
    Object& eyelids = AddHiddenPart(head, "GorillaEyelids", {0, 119}, Box::Sized(144, 65));

    // The right arm starts 0.16 s later, half of the 0.32 s between beats, so the fists strike in
    // turn.
    const Clip showOff = Clip(2.2f)
                             .Roll(left, Drumming(0.5f))
                             .Roll(right, Drumming(0.66f))
                             .Stretch(body, {{0, Vec3(1)},
                                             {0.15f, {1.06f, 0.92f, 1}},
                                             {0.4f, {0.98f, 1.06f, 1}},
                                             {1.8f, {1, 1.04f, 1}},
                                             {2.2f, Vec3(1)}})
                             .Sway(head, Channel::Rotation, {0, 0, 6}, 4)
                             .Fade(eyelids, Flashes({0.5f}, 1.2f));
    // The right arm waves: it goes up to -140 degrees, swings between -118 and about -144, and is
    // down again at 2.3 s.
    const Clip idle =
        Breathing(body, head, eyelids)
            .Sway(left, Channel::Rotation, {0, 0, 3}, 2)
            .Roll(right, {{0, 0}, {0.5f, -140}, {0.8f, -118}, {1.1f, -144}, {1.4f, -118}, {1.7f, -140}, {2.3f, 0}});
    return holder.Add<Skeleton>().AddAnimation(kShowOff, showOff).AddAnimation(kIdle, idle);
}

Skeleton& Figures::AddThor(Object& holder) {
    // The cloak hangs from the holder and not from the body, so the breathing, which scales the
    // body, does not stretch it. It is added first to lie behind him.
    Object& cloak = AddPart(holder, "ThorCloak", {0, 380}, Box::At(0, -176, 483, 391));
    Object& body = AddPart(holder, "ThorBody", {0, 0}, Box::At(0, 207, 368, 414));
    const Box arm = Box::At(0, -96, 132, 264);
    Object& freeArm = AddPart(body, "ThorArm", {146, 340}, arm).SetLocalRotation(Euler(0, 0, 20));
    // This bone has no picture of its own, so that the hammer can be added before the arm and the
    // hand lies over the handle. The rest angles of -62 and 70 leave the hammer leaning by only 8
    // degrees.
    Object& hammerArm = Skeleton::AddBone(body, "HammerArm", {-146, 340}).SetLocalRotation(Euler(0, 0, -62));
    Object& hammer =
        AddPart(hammerArm, "ThorHammer", {0, -182}, Box::At(0, 84, 242, 308)).SetLocalRotation(Euler(0, 0, 70));
    AddPart(hammerArm, "ThorArm", {0, 0}, arm);
    // A child of the hammer, so the bolt stays at its head however the arm moves.
    Object& bolt = AddHiddenPart(hammer, "Bolt", {0, 200}, Box::At(26, 130, 140, 300));
    Object& head = AddPart(body, "ThorHead", {0, 400}, Box::At(0, 84, 345, 437));
    Object& eyelids = AddHiddenPart(head, "ThorEyelids", {0, 109}, Box::Sized(138, 53));

    // Winds up by a quarter the other way before the real move. For -56 degrees the arm goes to 14
    // at 0.25 s, to -56 at 0.6 s, holds until 1.7 s and is back at 2.2 s.
    const auto raise = [](float degrees) {
        return Keys<float>{{0, 0}, {0.25f, -degrees / 4}, {0.6f, degrees, Ease::OutBack}, {1.7f, degrees}, {2.2f, 0}};
    };
    // The hammer turns by 50 against the arm's -56, so it stays nearly upright while it rises. The
    // first bolt comes at 0.65 s, just after the arm has arrived.
    const Clip showOff = Clip(2.2f)
                             .Roll(hammerArm, raise(-56))
                             .Roll(hammer, raise(50))
                             .Roll(freeArm, raise(24))
                             .Roll(head, raise(-8))
                             .Sway(cloak, Channel::Rotation, {0, 0, 5}, 5)
                             .Fade(bolt, Flashes({0.65f, 0.95f, 1.25f}, 0.22f));
    const Clip idle = Breathing(body, head, eyelids)
                          .Sway(hammerArm, Channel::Rotation, {0, 0, 6})
                          .Sway(hammer, Channel::Rotation, {0, 0, 5}, 2)
                          .Sway(freeArm, Channel::Rotation, {0, 0, 3}, 2)
                          .Sway(cloak, Channel::Rotation, {0, 0, 3}, 2);
    return holder.Add<Skeleton>().AddAnimation(kShowOff, showOff).AddAnimation(kIdle, idle);
}
