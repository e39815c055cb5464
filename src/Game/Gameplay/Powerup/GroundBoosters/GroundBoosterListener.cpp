#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosterListener.h"

#include "Engine/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/TimeManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kSpawnHeight = 0.5f;
constexpr Range kLateInterval{10, 20};

/// A stretch of the level's duration, given in shares of it.
struct Window {
    Window(float duration, float from, float to) : seconds{duration * from, duration * to} {}
    bool Holds(float time) const { return time >= seconds.from && time <= seconds.to; }

    Range seconds;
};

/// A window in which one creature appears.
struct EarlyPhase : Window {
    using Window::Window;

    float spawnTime = Random::In(seconds);
    bool hasSpawned = false;
};

} // namespace

void GroundBoosterListener::OnEnable() {
    Listen(GroundBoosters::OnGroundBoosterClicked, &GroundBoosterListener::CheckGroundBooster);
    InitializeGroundBoosters();
}

void GroundBoosterListener::OnUpdate() {
    if (Application::Get().Options().developerKeys && Input::KeyPressed("C"))
        SpawnRandomObject(int(availableGroundBoosters.size()));
}

void GroundBoosterListener::InitializeGroundBoosters() {
    currentLevel = LevelDataManager::Instance()->CurrentLevel();
    if (currentLevel->floorBoosters.empty())
        return;
    FindAvailableBoosters();
    StartRoutine(SpawnObjects());
}

void GroundBoosterListener::FindAvailableBoosters() {
    for (const GroundBoosterData& kind : boosterDatas)
        for (const FloorBooster& entry : currentLevel->floorBoosters)
            if (entry.id == kind.boosterData->boosterID && entry.count > 0)
                availableGroundBoosters.insert(availableGroundBoosters.end(), std::size_t(entry.count), kind);
}

Task<> GroundBoosterListener::SpawnObjects() {
    const auto duration = float(currentLevel->duration);
    std::array phases{EarlyPhase(duration, 0, 0.1f), EarlyPhase(duration, 0.1f, 0.2f),
                      EarlyPhase(duration, 0.2f, 0.3f)};
    const Window late(duration, 0.3f, 0.6f);
    const auto isOpen = [this](const EarlyPhase& phase) { return !phase.hasSpawned && phase.Holds(timePassed); };

    const LocalClock& time = TimeManager::FieldTime();
    while (timePassed < duration && !availableGroundBoosters.empty()) {
        timePassed += time.Delta();
        if (const auto phase = std::ranges::find_if(phases, isOpen); phase != phases.end()) {
            phase->hasSpawned = timePassed >= phase->spawnTime;
            if (phase->hasSpawned)
                SpawnRandomObject(1);
        } else if (late.Holds(timePassed)) {
            // These waits are not counted, so the late window lasts until every creature has come.
            co_await Wait(Random::In(kLateInterval), time);
            SpawnRandomObject(1);
        }
        co_await Wait(0, time);
    }
}

void GroundBoosterListener::SpawnRandomObject(int objectCount) {
    auto& pool = availableGroundBoosters;
    for (int i = 0; i < objectCount && !pool.empty(); ++i) {
        const GroundBoosterData picked = Random::Pick(pool);
        const Vec3 point = _gameManager->GetRandomCenteredSpawnPoint();
        Instantiate(picked.boosterPrefab, Vec3(point.x, kSpawnHeight, point.z));
        pool.erase(std::ranges::find(pool, picked.boosterData, &GroundBoosterData::boosterData));
    }
}
