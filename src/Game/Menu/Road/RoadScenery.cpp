// The scenery that scrolls past the road map's car: road, flowers, clouds and birds.
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"
#include "Game/Menu/Decorations/BirdMovement.h"
#include "Game/Menu/Decorations/CloudMovement.h"
#include "Game/Menu/Road/RoadManager.h"

#include <algorithm>

namespace {

// The objects wait inactive until a timer takes one. Each prefab is drawn by itself, so one kind
// may come several times and another not at all.
void FillPool(std::deque<Ref<Object>>& pool, int size, const std::vector<Template>& prefabs, Ref<Object> parent) {
    for (int i = 0; i < size; ++i)
        pool.emplace_back(Instantiate(Random::Pick(prefabs), parent).SetActive(false));
}

/// Empty when all are in the air.
Ref<Object> TakeScaled(std::deque<Ref<Object>>& pool, Range scales) {
    if (pool.empty())
        return {};
    const Ref<Object> taken = pool.front();
    // Taken from the front, while the return methods add at the back, so the objects take turns.
    // One that is not returned is lost to the pool.
    pool.pop_front();
    // A single random value serves both width and height, which keeps the object's proportions.
    return taken->SetLocalScale({Vec2(Random::In(scales)), 1});
}

void ShiftLeft(const std::vector<Ref<Object>>& layer, float speed) {
    // Scaled by the frame time to keep the pace independent of the frame rate: at speed 2, a frame
    // of 0.02 seconds moves a piece by 0.04.
    for (const Ref<Object>& piece : layer)
        if (piece)
            piece->Translate(-kRight * speed * Clock::Delta());
}

} // namespace

void RoadManager::InitializeFrontRoads() {
    float x = 0;
    for (int i = 0; i < poolSize; ++i) {
        Object& segment = Instantiate(roadPrefab, {x, 0, 0}, kNoRotation, roadParent);
        segment.SetLocalPosition({segment.LocalPosition().x, 0, 0});
        // As first laid, every second segment is mirrored, so that neighbours meet with the same
        // edge.
        segment.Get<Image>()->flipX = i % 2 == 1;
        x += WidthOf(segment);
        roadSegments.emplace_back(segment);
    }
}

void RoadManager::InitializeFlowers() {
    // The two flowers already present count towards the pool: a size of 5 creates three more, and
    // a size of 2 or less creates none. With fewer than two to start from, at() throws.
    flowerSegments = {initialFlowers.at(0), initialFlowers.at(1)};
    while (std::ssize(flowerSegments) < flowerPoolSize)
        flowerSegments.emplace_back(
            Instantiate(Random::Pick(flowerPrefabs), flowerParent).SetLocalPosition({RandomFlowerX(), -0.1f, 0}));
}

float RoadManager::RandomFlowerX() const {
    return Random::In({float(flowerSpawnOffSet + flowerRandomDistance), flowerSpawnRangeX.to});
}

void RoadManager::MoveFrontRoads(float speed) {
    // All are recycled before any moves, or a segment would join one that has not moved yet and leave a gap.
    for (const Ref<Object>& segment : roadSegments) {
        // A segment is due once it lies a full width or more left of zero. With five segments 10
        // wide at -10, 0, 10, 20 and 30, the first is due and goes to 30 + 10 = 40.
        if (!segment || segment->Position().x > -WidthOf(*segment))
            continue;
        // Searched afresh for each segment due, so that two recycled in one frame line up behind
        // each other and do not land on the same spot.
        float last = segment->Position().x;
        for (const Ref<Object>& other : roadSegments)
            last = other ? std::max(last, other->Position().x) : last;
        segment->SetPosition({last + WidthOf(*segment), segment->Position().y, 0});
    }
    ShiftLeft(roadSegments, speed);
}

// Nothing is recycled here: the cities and the countryside between them pass by once.
void RoadManager::MoveBackRoads(float speed) { ShiftLeft(backRoadSegments, speed); }

void RoadManager::MoveFlowers(float speed) {
    ShiftLeft(flowerSegments, speed);
    // Flowers have no joints to keep, so they can be moved before they are recycled. One beyond
    // -50, by the default offset, gets a new random x and keeps its height.
    for (const Ref<Object>& flower : flowerSegments)
        if (flower && flower->Position().x < float(-flowerSpawnOffSet))
            flower->SetPosition({RandomFlowerX(), flower->Position().y, 0});
}

void RoadManager::InitializeCloudPool() { FillPool(cloudPool, cloudPoolSize, cloudPrefabs, cloudParent); }

void RoadManager::InitializeBirdPool() { FillPool(birdPool, birdPoolSize, birdPrefabs, birdParent); }

void RoadManager::ActivatePools() {
    // InitializeCloudPool must have filled the pool, or the calls find nothing to send out.
    // Initialize fills it but leaves starting the clouds to whoever calls this.
    CallEvery(0, cloudSpawnInterval, [this] { ActivateCloudFromPool(); });
}

void RoadManager::ActivateBirdPools() {
    CallEvery(0, birdSpawnInterval, [this] { ActivateBirdFromPool(); });
}

void RoadManager::ActivateCloudFromPool() {
    const Ref<Object> cloud = TakeScaled(cloudPool, cloudScaleRange);
    // With all clouds in use this turn is skipped, and a later call of the timer tries again.
    if (!cloud)
        return;
    // Placed before it is switched on, so that it does not show up where its last flight ended.
    cloud->SetPosition(cloudSpawnPoint->Position() + kUp * Random::In(cloudHeightRange)).SetActive(true);
    cloud->Get<CloudMovement>()->SetMovement(cloudSpeed, cloudEndPoint);
}

void RoadManager::ActivateBirdFromPool() {
    const Ref<Object> bird = TakeScaled(birdPool, birdScaleRange);
    if (!bird)
        return;
    const bool rightward = Random::Chance(0.5f);
    // The two points swap roles for a leftward flight, so the code below can treat tempStart as
    // the beginning whichever way the bird goes.
    const Object& tempStart = rightward ? *birdStartPoint : *birdEndPoint;
    const Object& tempEnd = rightward ? *birdEndPoint : *birdStartPoint;
    const float speed = Random::In(birdSpeedRange);
    const float amplitude = Random::In(birdWaveAmplituteRange);
    const float frequency = Random::In(birdFrequencyRange);
    const float startHeight = Random::In(birdHeightRange);
    // Drawn apart from the start height, so the two ends of a flight can differ in level.
    const float endHeight = Random::In(birdHeightRange);
    bird->SetPosition({tempStart.Position().x, tempStart.Position().y + startHeight, 0});

    BirdMovement& movement = *bird->Get<BirdMovement>();
    movement.flightDirection = rightward ? FlightDirection::LeftToRight : FlightDirection::RightToLeft;
    movement.Initialize(speed, tempStart, tempEnd, amplitude, frequency, startHeight, endHeight);
    // Switched on last, when place, direction and flight are all set, so that nothing of the
    // bird's previous flight is seen.
    bird->SetActive(true);
}
