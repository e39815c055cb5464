#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/LevelData.h"
#include "Game/Data/Scriptables/BoosterItemScriptable.h"

class GameManager;
class GroundBoosters;

/// One kind of creature. Its definition identifies it.
struct GroundBoosterData {
    BoosterDefinition boosterData;
    Template boosterPrefab;
};

/// Releases the level's creatures one by one, on a count of its own that a freeze of the clock does not hold back
/// but a pause does.
class GroundBoosterListener : public Component {
public:
    std::vector<GroundBoosterData> boosterDatas;
    Ref<GameManager> _gameManager;
    /// One entry for each creature that is still to appear.
    std::vector<GroundBoosterData> availableGroundBoosters;

    void SpawnRandomObject(int objectCount);

private:
    void OnEnable() override;
    /// With the developers' keys, C brings every creature still to come at once.
    void OnUpdate() override;
    /// The schedule takes no notice of taps.
    void CheckGroundBooster(GroundBoosters& /*obj*/) {}
    void InitializeGroundBoosters();
    void FindAvailableBoosters();
    Task<> SpawnObjects();

    LevelRecord currentLevel;
    float timePassed = 0;
};
