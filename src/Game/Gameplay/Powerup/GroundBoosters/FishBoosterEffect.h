#pragma once

#include "Engine/Scene/Component.h"

class GameManager;
class ObjectForMatch;

/// Turns up to `Strength::kFishObjects` board objects into fish objects when a fish bursts.
class FishBoosterEffect : public Component {
public:
    static constexpr float kTrailTime = 1;

    Template fishPrefab;
    Template trailParticle; ///< It removes itself, later than `kTrailTime`.
    Template explosionParticle;
    Ref<GameManager> _gameManager;

private:
    void OnEnable() override;
    void SpawnOthers(Object& gBooster);
    void TurnIntoFish(ObjectForMatch& item);
};
