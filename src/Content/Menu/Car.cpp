/*
 * Builds the menu's car from separate pictures and hands its parts to the road manager and to the
 * spawner of flying objects. The parts form a tree: wheels and body hang on the chassis, and the
 * suitcase with its lid hangs on the body, so a hop of the body carries the luggage along. Each
 * clip moves a few of these parts, and one animator chooses between the clips by name or trigger.
 */
#include "Content/Menu/Car.h"

#include "Content/Kit/Widgets.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Particles.h"
#include "Game/Menu/Road/FillObjectDestroyer.h"

namespace {

using Channel = Clip::Channel;

// Also the height of the axles, so that the wheels touch the ground at y 0.
constexpr float kWheelRadius = 0.46f;
constexpr float kRoofHeight = 2.3f;
// In degrees. The opening, filling and closing clips share it, so the lid does not jump from one
// to the next.
constexpr float kLidOpen = 108;

// The parts that the clips move. `BuildCar` fills it by position and most members have the same
// type, so two swapped values would still compile.
struct Rig {
    Object& body;
    Object& eye;
    Object& suitcase;
    Object& lid;
    Object& props;
    Particles& exhaust;
};

// `joint` is the point the part turns and scales about, and `box` places the picture relative to
// it. The lid's picture is 1.5 wide and shifted by 0.72, which puts the hinge near its left edge.
Object& AddPart(Object& parent, const std::string& name, Vec2 joint, const Box& box) {
    return Skeleton::AddBone(parent, name, joint, Sprites::Load("Car/" + name), box);
}

/// The road manager turns a wheel about its x axis, so that axis faces the viewer and the picture is turned back.
Object& AddWheel(Object& car, float x) {
    Object& axle = car.Child("Wheel").SetAnchoredPosition({x, kWheelRadius}).SetLocalRotation(Euler(0, 90, 0));
    AddImage(axle, Box::Sized(2 * kWheelRadius, 2 * kWheelRadius), "Car/Wheel")
        .object()
        .SetLocalRotation(Euler(0, -90, 0));
    return axle;
}

// Silent until a clip calls `Play`. One call gives a burst of 1 and then 14 a second for 0.4 s,
// about 6 puffs.
Particles& AddExhaust(Object& car) {
    return car.Child("Exhaust")
        .SetAnchoredPosition({-2.05f, 0.45f})
        .Add<Particles>(Particles::Settings{
            .sprite = Sprites::Load("Car/Puff"),
            .burst = 1,
            .rate = 14,
            .duration = 0.4f,
            .lifetime = {0.5f, 0.8f},
            .speed = {1.5f, 2.6f},
            .direction = {160, 182},
            .size = {0.18f, 0.3f},
            .endScale = 2.4f,
            .spin = {-90, 90},
            .fadeFrom = 0.3f,
            .playOnEnable = false,
        });
}

Clip Resting(const Rig& rig) {
    return Clip(4.8f)
        .Sway(rig.body, Channel::Scale, {-0.004f, 0.014f, 0}, 3)
        .Sway(rig.props, Channel::Rotation, {0, 0, 2}, 3, 0.2f)
        .Stretch(rig.eye, {{3.2f, Vec3(1)}, {3.3f, {1, 0.1f, 1}}, {3.42f, Vec3(1)}})
        .Looping();
}

// The call at time 0 restarts the exhaust on each round of 0.7 s. The puffs last 0.4 s of it, so
// they come in bursts.
Clip Driving(const Rig& rig) {
    return Clip(0.7f)
        .Sway(rig.body, Channel::Position, {0, 0.035f, 0}, 2)
        .Sway(rig.body, Channel::Rotation, {0, 0, 1})
        .Move(rig.suitcase, {{0, Vec3(0)}, {0.17f, kUp * 0.09f}, {0.35f, Vec3(0)}})
        .Sway(rig.props, Channel::Rotation, {0, 0, 4}, 2, 0.3f)
        .Call(0, BIND(rig.exhaust, Play))
        .Looping();
}

// The body crouches until 0.14 s, is highest at 0.34 s and lands at 0.54 s. The suitcase leaves
// later, at 0.25 s, and lands at 0.8 s; its rise adds to that of the body it hangs on.
Clip Hopping(const Rig& rig) {
    return Clip(0.8f)
        .Stretch(rig.body, {{0, Vec3(1)},
                            {0.14f, {1.05f, 0.9f, 1}},
                            {0.3f, {0.97f, 1.06f, 1}},
                            {0.55f, {1.03f, 0.94f, 1}},
                            {0.8f, Vec3(1)}})
        .Move(rig.body, {{0.14f, Vec3(0)}, {0.34f, kUp * 0.24f, Ease::OutQuad}, {0.54f, Vec3(0), Ease::InQuad}})
        .Roll(rig.body, {{0.14f, 0}, {0.34f, 5}, {0.58f, -1.5f}, {0.8f, 0}})
        .Move(rig.suitcase, {{0.25f, Vec3(0)}, {0.48f, kUp * 0.35f, Ease::OutQuad}, {0.8f, Vec3(0), Ease::OutBounce}})
        .Call(0.1f, BIND(rig.exhaust, Play));
}

// Props land at 0.4 s and the suitcase at 0.55 s. The body sinks just after each, to 0.96 and then
// to 0.88 of its height. `kPropsFallingSeconds` has to stay above 0.63, the time of the key before
// the last.
Clip Loading(const Rig& rig) {
    const auto fall = [](float lands) { return Keys<Vec3>{{0, kUp * 11.f}, {lands, Vec3(0), Ease::InQuad}}; };
    return Clip(kPropsFallingSeconds)
        .Move(rig.props, fall(0.4f))
        .Move(rig.suitcase, fall(0.55f))
        .Stretch(rig.body, {{0.4f, Vec3(1)},
                            {0.47f, {1.02f, 0.96f, 1}},
                            {0.55f, Vec3(1)},
                            {0.63f, {1.05f, 0.88f, 1}},
                            {kPropsFallingSeconds, Vec3(1), Ease::OutBack}});
}

Animator& AddStates(Object& car, const Rig& rig) {
    auto& animator = car.Add<Animator>();
    animator.blendSeconds = 0;
    animator.State("Default", Resting(rig))
        .State("Idle", Driving(rig))
        .State("Exciting", Hopping(rig))
        .State("FallingProps", Loading(rig))
        .State(
            "OpeningSuitCase",
            Clip(kSuitcaseOpeningSeconds).Roll(rig.lid, {{0, 0}, {kSuitcaseOpeningSeconds, kLidOpen, Ease::OutBack}}))
        .State("FillObject", Clip(0.18f)
                                 .Roll(rig.lid, {{0, kLidOpen}, {0.08f, kLidOpen + 8}, {0.18f, kLidOpen}})
                                 .Stretch(rig.suitcase, {{0, Vec3(1)}, {0.08f, {1.08f, 0.92f, 1}}, {0.18f, Vec3(1)}}))
        .State("ClosingSuitCase", Clip(0.6f).Roll(rig.lid, {{0.1f, kLidOpen}, {0.6f, 0, Ease::OutBounce}}))
        .WhenTriggered("ToIdleTrigger", Animator::kAnyState, "Idle");
    // Either trigger closes the lid from either open state, which makes four transitions.
    for (const char* open : {"OpeningSuitCase", "FillObject"})
        for (const char* trigger : {"ClosingSuitCaseTrigger", "StopFillTrigger"})
            animator.WhenTriggered(trigger, open, "ClosingSuitCase");
    // These clips play once and fall back to the resting state. Opening and filling are left out,
    // so the lid stays up until a trigger closes it.
    for (const char* once : {"Exciting", "FallingProps", "ClosingSuitCase"})
        animator.WhenFinished(once, "Default");
    return animator;
}

void AddIntake(Object& car, FillObjectSpawner& spawner) {
    // Just below the roof line, at 2.3 - 0.1 = 2.2. The intake is a child of this point and moves
    // with it.
    spawner.targetPoint = car.Child("Target").SetLocalPosition({0, kRoofHeight - 0.1f, 0});
    Object& intake = spawner.targetPoint->Child("Intake");
    intake.Add<Collider>(Collider::Cuboid{.size = {1, 0.3f, 1}}, true);
    intake.Add<FillObjectDestroyer>();

    Object& sky = car.Child("SpawnPoints");
    sky.Add<Overlay>();
    // Beyond the edges of every screen. Items are made for a camera that looks down, so the points stand them up.
    for (const Vec2 place : {Vec2(-5.4f, 10), Vec2(-2, 12.9f), Vec2(2.6f, 12.9f), Vec2(6.2f, 10), Vec2(6.2f, 7.5f)})
        spawner.spawnPoints.emplace_back(
            sky.Child("SpawnPoint").SetAnchoredPosition(place).SetLocalRotation(Euler(-90, 0, 0)));
    // A flight of 1.3 s is much longer than the interval of 0.17 s, so flights overlap.
    spawner.spawnInterval = 0.17f;
    spawner.moveDuration = 1.3f;
    spawner.rotationSpeed = {90, 260};
}

} // namespace

void BuildCar(Object& car, RoadManager& road, FillObjectSpawner& spawner) {
    AddImage(car, Box::At(0, 0.02f, 4.2f, 0.42f), "Car/Shadow");
    Particles& exhaust = AddExhaust(car);

    // Lifted, so that the flying objects sink in behind the suitcase.
    Object& chassis = car.Child("Chassis");
    chassis.Add<Overlay>();
    // The clips move this object and not the chassis. The wheels are children of the chassis, so
    // they stay on the road while the body hops.
    Object& body = chassis.Child("Springs");
    // Added before the body's picture, so the props stand behind it; the eye and the suitcase come
    // after and lie in front.
    Object& props = AddPart(body, "Props", {-1.5f, 1.25f}, Box::At(-0.12f, 0.55f, 1.1f, 1.5f));
    AddImage(body, Box::At(0, 1.3f, 4.1f, 2.1f), "Car/Body");
    Object& eye = AddPart(body, "Eye", {1.5f, 1.1f}, Box::Sized(0.46f, 0.52f));
    Object& suitcase = AddPart(body, "Suitcase", {-0.15f, kRoofHeight}, Box::At(0, 0.23f, 1.5f, 0.46f));
    Object& lid = AddPart(suitcase, "Lid", {-0.72f, 0.44f}, Box::At(0.72f, 0.2f, 1.5f, 0.44f));
    road.wheels = {AddWheel(chassis, -1.15f), AddWheel(chassis, 1.1f)};
    road.whellAcceleration = 45;
    road.maxSpeed = 80;

    // The car starts inactive, and the road manager holds the reference to switch it on.
    road.carSelf = car.SetActive(false);
    road.car_SuitCase = suitcase;
    road.car_SummerProps = props;
    road.animator = AddStates(car, {body, eye, suitcase, lid, props, exhaust});
    road.car_audioSource = car.Add<AudioSource>();
    road.car_audioSource->volume = 0.7f;
    road.car_idleSound = LoadAudioClip("Loops/CarIdle");
    road.car_startSound = LoadAudioClip("Car/Start");
    road.car_hornSound = LoadAudioClip("Car/Horn");

    spawner.carTransform = chassis;
    AddIntake(car, spawner);
}
