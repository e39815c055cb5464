/*
 * Fills the sky with two clouds that stay and gives the RoadManager what it needs to send more
 * clouds and birds across. The prefabs are functions that dress a root with pictures and a
 * movement component. BuildSky then sets where the travellers start and end, how fast they go and
 * how many are pooled. Clouds drift from right to left and birds fly from left to right.
 */
#include "Content/Menu/Sky.h"

#include "Content/Kit/Widgets.h"
#include "Engine/Animation/Skeleton.h"
#include "Game/Menu/Decorations/BirdMovement.h"
#include "Game/Menu/Decorations/CloudMovement.h"

namespace {

using Channel = Clip::Channel;

void ShowCloud(Object& cloud, const char* picture) {
    const Sprite sprite = Sprites::Load(picture);
    cloud.SetSize({2, 2 / std::max(sprite->Aspect(), 1.f)}).Add<Image>(sprite);
}

/// Hangs about, so that the sky is not bare before the drifting ones come by.
void AddLingeringCloud(Object& parent, const char* picture, Vec2 place, float scale) {
    Object& cloud = parent.Child("Cloud").SetAnchoredPosition(place).SetLocalScale(scale);
    ShowCloud(cloud, picture);
    // The swing shrinks with the cloud, to 0.35 for the one at scale 0.7. The height doubles as
    // the sway's last argument, so the two clouds do not move alike.
    AddIdleMotion(cloud, Clip(26).Sway(cloud, Channel::Position, {0.5f * scale, 0, 0}, 1, place.y));
}

Template CloudPrefab(const char* picture) {
    // Keeps the pointer and not the text, so `picture` must outlive the template, as a string
    // literal does.
    return [picture](Object& root) {
        ShowCloud(root, picture);
        root.Add<CloudMovement>();
    };
}

/// Its origin is at its feet.
Template BirdPrefab(Color plumage) {
    return [plumage](Object& root) {
        root.Add<SortOrder>();
        Object& body =
            Skeleton::AddBone(root, "Body", {0, 0}, Sprites::Load("Road/Bird"), Box::At(0, 0.24f, 0.7f, 0.5f));
        Object& wing = Skeleton::AddBone(body, "Wing", {0, 0.26f});
        // Just the wing takes the plumage colour. It hangs from the body's bone and so follows the
        // body's bobbing and pecking.
        AddImage(wing, Box::At(-0.1f, 0.17f, 0.4f, 0.4f), "Road/Wing", plumage);

        auto& bird = root.Add<BirdMovement>();
        // These names must match the ones given to AddAnimation below.
        bird.birdFlyAnimation = "Fly";
        bird.birdIdleAnimation = "Perch";
        bird.skeletonAnimation =
            root.Add<Skeleton>()
                .AddAnimation("Fly", Clip(0.44f)
                                         .Stretch(wing, {{0, Vec3(1)}, {0.22f, {1, -0.9f, 1}}, {0.44f, Vec3(1)}})
                                         .Sway(body, Channel::Position, {0, 0.03f, 0}, 1, 0.75f))
                .AddAnimation("Perch", Clip(1.4f)
                                           .Roll(wing, {{0, 70}})
                                           .Scale(wing, {{0, 0.8f}})
                                           .Roll(body, {{0.6f, 0}, {0.75f, -28}, {0.9f, 0}, {1.05f, -28}, {1.2f, 0}}));
        bird.skeletonAnimation->SetAnimation("Fly", true);
    };
}

} // namespace

void BuildSky(Object& world, RoadManager& road) {
    Object& clouds = world.Child("Clouds");
    AddLingeringCloud(clouds, "Road/CloudRound", {-1.7f, 4.5f}, 0.7f);
    AddLingeringCloud(clouds, "Road/CloudLong", {1.5f, 4.1f}, 0.85f);
    road.cloudParent = clouds;
    road.cloudPrefabs = {CloudPrefab("Road/CloudRound"), CloudPrefab("Road/CloudLong")};
    // Both ends lie out of sight: the largest cloud is 1.9 wide, so at 6.1 its near edge is at
    // 5.15, just beyond the 5.12 that half a piece of scenery reaches.
    road.cloudSpawnPoint = world.Child("CloudSpawn").SetAnchoredPosition({6.1f, 4.2f});
    road.cloudEndPoint = world.Child("CloudEnd").SetAnchoredPosition({-6.3f, 4.2f});
    road.cloudSpawnInterval = 11;
    road.cloudSpeed = 0.35f;
    road.cloudScaleRange = {0.55f, 0.95f};
    road.cloudHeightRange = {-2, 2.2f};
    // A crossing of 12.4 units at 0.35 takes about 35 seconds. With one cloud every 11 seconds, up
    // to four are under way at once. A slower drift or a shorter interval would call for a larger
    // pool.
    road.cloudPoolSize = 4;

    road.birdParent = world.Child("Birds");
    road.birdPrefabs = {BirdPrefab(Rgb(0x58B4FF)), BirdPrefab(Rgb(0xFFC93C)), BirdPrefab(Rgb(0xFF8A8A))};
    road.birdStartPoint = world.Child("BirdStart").SetAnchoredPosition({-5.6f, 3});
    road.birdEndPoint = world.Child("BirdEnd").SetAnchoredPosition({5.6f, 3});
    road.birdSpeedRange = {1.5f, 2.2f};
    road.birdScaleRange = {0.65f, 0.95f};
    road.birdWaveAmplituteRange = {0.2f, 0.5f};
    road.birdFrequencyRange = {2, 4};
    road.birdPoolSize = 4;
}
