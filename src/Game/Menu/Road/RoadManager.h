#pragma once

#include "Game/Gameplay/Utils/Singleton.h"
#include "Game/Menu/Road/RoadData.h"

#include <deque>

class Animator;
class AudioSource;
class Text;
struct Sound;

/// The road trip behind the menu: the cities (RoadManager.cpp), the scenery and sky (RoadScenery.cpp) and the car
/// with its motion (RoadCar.cpp). The car stays put and the world scrolls past it.
class RoadManager : public Singleton<RoadManager> {
public:
    // The map.
    std::vector<Roads> roadDatas; ///< In any order; not empty.
    RoadData currentRoadData;
    Template destinationTriggerPrefab;
    Ref<Object> endCityArea;
    Ref<Object> startCity;
    Ref<Object> backRoadParent;
    std::vector<Ref<Object>> backRoadSegments;
    Ref<Text> roadSignEndText;
    Ref<Text> roadSignEndLevelText;
    std::vector<Ref<Object>> confeties;
    Ref<Object> carSelf;
    bool isTransitionMode = false; ///< This visit is at the level that reaches a city.

    void Initialize();
    void InitializeBackRoads(int level);
    void SpawnBackRoads(int level);
    void InitializeSign(int level);
    void LocalizationSign();
    void ConfetiesEnableDisable(bool value);
    void TransitionStatusChange(bool value) { isTransitionMode = value; }
    /// The entry of the last city reached by `level`, or of the first city when none is.
    const Roads& EntryFor(int level) const;

    // The road and the flowers.
    Template roadPrefab;
    Ref<Object> roadParent;
    int poolSize = 5;
    std::vector<Ref<Object>> roadSegments;
    std::vector<Ref<Object>> initialFlowers;
    std::vector<Template> flowerPrefabs;
    int flowerPoolSize = 5;
    Ref<Object> flowerParent;
    int flowerSpawnOffSet = 50;
    Range flowerSpawnRangeX{-2, 2};
    int flowerRandomDistance = 0;
    std::vector<Ref<Object>> flowerSegments;

    void InitializeFrontRoads();
    void InitializeFlowers();
    void MoveFrontRoads(float speed);
    void MoveBackRoads(float speed);

    // The sky.
    std::vector<Template> cloudPrefabs;
    Ref<Object> cloudParent;
    Ref<Object> cloudSpawnPoint;
    Ref<Object> cloudEndPoint;
    float cloudSpawnInterval = 5; ///< Seconds.
    float cloudSpeed = 2;         ///< Units a second.
    Range cloudScaleRange{0.5f, 1};
    Range cloudHeightRange{-1, 1};
    int cloudPoolSize = 10;
    std::vector<Template> birdPrefabs;
    Ref<Object> birdParent;
    Ref<Object> birdStartPoint;
    Ref<Object> birdEndPoint;
    float birdSpawnInterval = 5; ///< Seconds.
    Range birdSpeedRange{0.5f, 1};
    Range birdScaleRange{0.5f, 1};
    Range birdHeightRange{-1, 1};
    Range birdWaveAmplituteRange{0.5f, 2};
    Range birdFrequencyRange{1, 2};
    int birdPoolSize = 10;

    void InitializeCloudPool();
    void InitializeBirdPool();
    void InitializeBirds() { InitializeBirdPool(); }
    void ActivatePools(); ///< Starts the clouds.
    void ActivateBirdPools();
    void ActivateCloudFromPool();
    void ActivateBirdFromPool();
    void ReturnCloudToPool(Object& cloud) { cloudPool.emplace_back(cloud.SetActive(false)); }
    void ReturnBirdToPool(Object& bird) { birdPool.emplace_back(bird.SetActive(false)); }

    // The car.
    Ref<Object> car_SuitCase;
    Ref<Object> car_SummerProps;
    Ref<Animator> animator;
    std::string currentAnimationName;
    Ref<AudioSource> car_audioSource;
    std::shared_ptr<const Sound> car_idleSound;
    std::shared_ptr<const Sound> car_startSound;
    std::shared_ptr<const Sound> car_hornSound;
    std::vector<Ref<Object>> wheels;
    float maxSpeed = 50;
    float whellAcceleration = 5;
    float wheelRotationMultiplier = 10;

    /// Before the first trip the car has no luggage.
    void TutorialInitialize();
    void PlayAnimation(const std::string& animationName);
    void PlayIdleAnimation();
    void PlayExciting();
    void PlayOpeningSuitCaseAnimation();
    void PlayFallingPropsAnimation() { PlayAnimation("FallingProps"); }
    void PlayDefaultAnimation() { PlayAnimation("Default"); }
    void PlayFillObject() { PlayAnimation("FillObject"); }
    void PlayClosingSuitCase();
    void PlayToIdle();
    void StopFilling();

    // The drive.
    float maxRoadScrollSpeed = 2;
    float roadMoveSpeedIncreaseDuration = 3; ///< Seconds.
    float roadScrollSpeed = 0;
    float maxBackScrollSpeed = 2;
    float backMoveSpeedIncreaseDuration = 3; ///< Seconds.
    float backScrollSpeed = 1;
    float maxFlowerScrollSpeed = 2;
    float flowerMoveSpeedIncreaseDuration = 3; ///< Seconds.
    float flowerScrollSpeed = 2;
    float stopDuration = 3; ///< Seconds.
    bool isMoving = false;

    void ToggleMovement();
    Task<> StartEngine();
    void StopEngine();
    void StartAccelerating() { isAccelerating = true; }
    void StopAccelerating() { isAccelerating = false; }

private:
    static float WidthOf(const Object& piece) { return piece.Size().x * piece.Scale().x; }

    void OnUpdate() override;
    void Scroll(float shareOfSpeed);
    void MoveFlowers(float speed);
    float RandomFlowerX() const;
    void TurnWheels();
    Task<> SlowAnimatorDown();
    void PlayCarSound(std::shared_ptr<const Sound> clip, bool loop);

    std::deque<Ref<Object>> cloudPool;
    std::deque<Ref<Object>> birdPool;
    float wheelCurrentSpeed = 0;
    bool isAccelerating = false;
    bool isStoping = false;
    bool isToggleMovement = false;
    double movementStartTime = 0;
    float stopElapsedTime = 0;
};
