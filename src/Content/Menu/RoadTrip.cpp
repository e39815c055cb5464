/*
 * Builds the world behind the menu: camera, sky, map, ground and car, all around one RoadManager.
 * The code here mostly fills in that manager's parents, prefabs and speeds, and leaves the
 * spawning and scrolling to it. Layers are stacked by the values of Order, while the heights hang
 * on the horizon and the kerb. BuildRoadTrip returns the manager, the spawner and the curtain for
 * the sequences to drive.
 */
#include "Content/Menu/RoadTrip.h"

#include "Content/Kit/Widgets.h"
#include "Content/Menu/Car.h"
#include "Content/Menu/Cities.h"
#include "Content/Menu/Sky.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Menu/Road/DestinationTrigger.h"

namespace {

constexpr Color kZenith = Rgb(0x3FA9FF);
constexpr Color kHaze = Rgb(0xCDEEFF);
constexpr float kHorizon = -1.6f;
constexpr float kKerb = -3.7f; ///< Where the road's near side meets the lawn.

// Birds cross at 1 and 2, and land at 5.
enum Order { kSkyOrder = -1, kCityOrder = 3, kRoadOrder = 4, kCarOrder = 6 };

constexpr float kCruisingSpeed = 10;
constexpr float kTriggerWidth = 1;
constexpr float kTriggerLead = 6.7f; ///< How far the destination's trigger stands before the middle of its city.
constexpr float kTriggerDepth = -3.4f;

Object& AddLayer(Object& world, const char* name, float y, Order order) {
    Object& layer = world.Child(name).SetAnchoredPosition({0, y});
    layer.Add<SortOrder>(order);
    return layer;
}

void AddCamera() {
    auto& camera = NewObject("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    camera.minHalfWidth = 3.84f;
    // Keeps the reference screen's shape: on one twice as high as wide, a half width of 3.84 gives
    // a half height of 7.68.
    camera.size = camera.minHalfWidth * Canvas::kReferenceSize.y / Canvas::kReferenceSize.x;
    camera.background = kZenith;
}

Template FlowerPrefab(std::vector<Vec2> places) {
    return [places = std::move(places)](Object& root) {
        static constexpr std::array kKinds{"Road/Daisies", "Road/Tuft", "Road/Poppies", "Road/Bluebells"};
        // The kinds take turns, so six places get daisies, tuft, poppies, bluebells, daisies and
        // tuft again.
        for (std::size_t i = 0; i < places.size(); ++i)
            AddImage(root, Box::At(places[i].x, places[i].y, 0.6f, 0.5f), kKinds[i % kKinds.size()]);
    };
}

void AddGround(Object& world, RoadManager& road) {
    Object& lawn = AddLayer(world, "Lawn", kKerb, kRoadOrder);
    AddImage(lawn, Box::At(0, 0.05f, kPieceWidth, 5.4f).Pivot(Anchor::Top), Backdrop(Rgb(0x74D045), Rgb(0x2F9A3A)));

    road.flowerParent = lawn.Child("Flowers");
    road.flowerPrefabs = {
        FlowerPrefab({{-0.7f, -0.4f}, {0.3f, -0.9f}, {-0.2f, -1.2f}, {-1.3f, -2.7f}, {-0.6f, -2.2f}, {1.4f, -3.6f}}),
        FlowerPrefab({{0.6f, -1.15f}, {-0.5f, -1.1f}, {0.1f, -0.4f}, {0.9f, -2}, {-0.9f, -2.75f}, {-2.4f, -3.9f}}),
    };
    // Plants one patch of each kind by hand, left and right of the middle, so the lawn is not bare
    // before the first patches are spawned. The loop's index picks the prefab too, so both must
    // exist by now.
    for (const int side : {0, 1}) {
        Object& patch = road.flowerParent->Child("Patch").SetAnchoredPosition({side == 0 ? -2.8f : 3, 0});
        road.flowerPrefabs[side](patch);
        road.initialFlowers.emplace_back(patch);
    }
    road.flowerPoolSize = 8;
    road.flowerSpawnOffSet = 7;
    road.flowerRandomDistance = 13;
    road.flowerSpawnRangeX = {-8, 8};

    road.roadParent = AddLayer(world, "Road", kKerb, kRoadOrder);
    road.roadPrefab = [](Object& root) { AddScenery(root, "Road/Road"); };
    road.poolSize = 3;
}

void AddMap(Object& world, RoadManager& road) {
    road.roadDatas = RoadList();
    road.backRoadParent = AddLayer(world, "Back", kHorizon, kCityOrder);
    // A leg is the start city, four pieces of countryside and the end city, so the end city is
    // piece 5 and stands at 5 * 10.24 = 51.2. Another number of countryside pieces in the table of
    // stops needs another factor here.
    road.endCityArea = world.Child("EndCityArea").SetAnchoredPosition({5 * kPieceWidth, 0});
    road.destinationTriggerPrefab = [](Object& root) {
        root.SetBox(Box::At(Anchor::Bottom, 0, 0, 0, 0));
        root.Add<Collider>(Collider::Cuboid{.size = {kTriggerWidth, 4, 1}}, true);
        root.Add<DestinationTrigger>();
    };

    // What the trigger meets: the car, from the middle of the screen backwards, too long for a slow frame to skip.
    Object& bumper = world.Child("Bumper").SetLocalPosition({0, kHorizon, kTriggerDepth});
    bumper.Add<RigidBody>().isKinematic = true;
    // Reaches from x = -10.24 to 0. With the trigger's own width of 1 they overlap for 11.24
    // units, more than a second at cruising speed 10.
    bumper.Add<Collider>(Collider::Cuboid{.size = {kPieceWidth, 1, 1}, .center = {-kPieceWidth / 2, 0, 0}});
}

void TuneDrive(RoadManager& road) {
    road.maxBackScrollSpeed = kCruisingSpeed;
    // The road and the flowers are nearer than the cities, so they pass a quarter faster, at 12.5
    // against 10, which gives depth.
    road.maxRoadScrollSpeed = road.maxFlowerScrollSpeed = kCruisingSpeed * 1.25f;
    road.backMoveSpeedIncreaseDuration = road.flowerMoveSpeedIncreaseDuration = 1.4f;
    road.roadMoveSpeedIncreaseDuration = 2;
    // Braking evenly from the trigger on leaves the city in the middle of the screen.
    road.stopDuration = 2 * (kTriggerLead + kTriggerWidth / 2) / kCruisingSpeed;
}

UIFader& AddCurtain() {
    Object& curtain = AddImage(NewCanvas("Curtain", -2), Box::Fill(), Backdrop(kZenith, kHaze)).object();
    auto& fader = curtain.Add<UIFader>();
    // Unlike the HUD's faders, this group is not started at 0, so the curtain covers the world
    // until "Initialize" fades it out.
    fader.canvasGroup = curtain.Add<Group>();
    fader.fadeDuration = 0.25f;
    fader.onStartDelay = 0;
    return fader;
}

} // namespace

RoadTrip BuildRoadTrip() {
    AddCamera();
    Object& world = NewObject("RoadTrip");
    auto& road = world.Add<RoadManager>();
    auto& spawner = world.Child("FillObjectSpawner").Add<FillObjectSpawner>();

    // The picture ends at -1.6 + 1 + 5.6 = 5. Above that the camera's background goes on in the
    // same kZenith, so no edge shows.
    AddImage(AddLayer(world, "Sky", kHorizon, kSkyOrder), Box::At(0, 1, kPieceWidth, 5.6f).Pivot(Anchor::Bottom),
             Backdrop(kZenith, kHaze));
    BuildSky(world, road);
    AddMap(world, road);
    AddGround(world, road);
    BuildCar(AddLayer(world, "Car", 0, kCarOrder).SetAnchoredPosition({-0.4f, kKerb + 0.5f}), road, spawner);
    TuneDrive(road);
    return {road, spawner, AddCurtain()};
}
