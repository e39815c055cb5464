#pragma once

#include "Game/Data/LevelData.h"
#include "Game/Gameplay/Utils/Singleton.h"

/// Flies a level's objects into the car's suitcase, one show at a time.
class FillObjectSpawner : public Singleton<FillObjectSpawner> {
public:
    Ref<Object> targetPoint;
    Ref<Object> carTransform; ///< Punched at every arrival.
    std::vector<Ref<Object>> spawnPoints;
    float spawnInterval = 1;    ///< Seconds.
    float moveDuration = 2;     ///< Seconds.
    Range rotationSpeed{0, 50}; ///< Degrees a second.
    int spawnMaxCount = 15;

    /// With the level just won.
    void SpawnObject();
    /// With the first level.
    void SpawnObjectTutorial();
    void DestroyObject(Object& obj) { obj.Destroy(); }

private:
    Task<> SpawnObjects(LevelRecord currentLevelData);
    Object& SpawnQuestObjects(const Template& questObject);
    Task<> MoveToTarget(Ref<Object> obj, Vec3 targetPosition);
    void PunchCar();
};
