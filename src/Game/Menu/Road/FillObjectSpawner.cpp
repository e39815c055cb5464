/*
 * Turns a level's goals and board into a shuffled list of templates and launches one object per
 * interval towards the suitcase. Each flight runs as a routine of its own, so with the default
 * times a new one starts while the one before is halfway. The last object launched carries a flag
 * that FillObjectDestroyer reads to end the show. A flight finishes with a punch of the car even
 * if its object has been destroyed by then.
 */
#include "Game/Menu/Road/FillObjectSpawner.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Motions.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Data/PrefabLoader.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/Haptics.h"

namespace {

/// One template for each object, goals first. Those that are missing use up their places.
std::vector<Template> ObjectsOf(const LevelDataItem& level, int places) {
    std::vector<Template> objects;
    for (const auto* kinds : {&level.goals, &level.board})
        for (const ItemLevelData& kind : *kinds) {
            // With 15 places, goals of 6 and 5 leave 4, so a board kind of 10 adds 4 and the kinds
            // after it add none.
            const int count = std::min(kind.count, places);
            if (count <= 0)
                continue;
            places -= count;
            if (const Template item = PrefabLoader::LoadPrefabByCategoryAndName(kind.categoryName, kind.id))
                objects.insert(objects.end(), std::size_t(count), item);
            else
                Log::Error("ITEM NOT FOUND IN RESOURCE");
        }
    return objects;
}

} // namespace

void FillObjectSpawner::SpawnObject() {
    // The list counts from 0 and the player's level has already moved on, so level 5 shows entry
    // 3. Levels 1 and 2 both show entry 0.
    StartRoutine(SpawnObjects(LevelDataManager::Instance()->GetLevelDataNew(std::max(Player::ins().Level, 2) - 2)));
}

void FillObjectSpawner::SpawnObjectTutorial() {
    StartRoutine(SpawnObjects(LevelDataManager::Instance()->GetLevelDataNew(0)));
}

Task<> FillObjectSpawner::SpawnObjects(LevelRecord currentLevelData) {
    std::vector<Template> objects = ObjectsOf(*currentLevelData, spawnMaxCount);
    // No last object will come to shut the lid.
    if (objects.empty())
        RoadManager::Instance()->PlayClosingSuitCase();
    Random::Shuffle(objects);

    for (const Template& item : objects) {
        Object& flying = SpawnQuestObjects(item);
        // Addresses are compared, because the same template can stand in the list several times
        // and only the final place may carry the flag.
        flying.GetBelow<ObjectForMatch>()->isLastSpawnedMenuObject = &item == &objects.back();
        StartRoutine(MoveToTarget(flying, targetPoint->Position()));
        co_await Wait(spawnInterval);
    }
}

Object& FillObjectSpawner::SpawnQuestObjects(const Template& questObject) {
    Object& made = Instantiate(questObject, Random::Pick(spawnPoints));
    // Kinematic, so that MoveToTarget alone sets the path and gravity does not pull the object off
    // it.
    made.GetBelow<RigidBody>()->isKinematic = true;
    return made;
}

Task<> FillObjectSpawner::MoveToTarget(Ref<Object> obj, Vec3 targetPosition) {
    const Vec3 start = obj->Position();
    const Vec3 axis = Random::PointIn({Vec3(0.5f), Vec3(0.5f)});
    const float spin = Random::In(rotationSpeed);

    // The suitcase takes the object in shortly before the flight ends.
    for (float elapsed = 0; elapsed < moveDuration; elapsed += Clock::Delta()) {
        if (obj)
            obj->SetPosition(Lerp(start, targetPosition, elapsed / moveDuration));
        // A random axis too close to zero cannot be normalized, so such an object flies without
        // turning.
        if (obj && glm::length(axis) > 1e-5f)
            obj->Rotate(glm::normalize(axis), spin * Clock::Delta());
        co_await NextFrame();
    }
    if (obj)
        obj->SetPosition(targetPosition);
    PunchCar();
}

void FillObjectSpawner::PunchCar() {
    // Arrivals can come during an earlier punch. Its tween is dropped and the scale reset first,
    // or the new punch would start from a swollen car.
    KillTweens(*carTransform);
    carTransform->SetLocalScale(1);
    Haptics::Play(Haptic::LightImpact);
    PunchScale(carTransform, Vec3(0.05f), 0.2f, 1, 0.8f).With(Ease::OutBack).OnComplete(*this, [this] {
        carTransform->SetLocalScale(1);
    });
}
