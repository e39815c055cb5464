#pragma once

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

/// The Magnet powerup: its button, and the effect that flies goal objects straight into their card.
class MagnetPowerup : public InGameBoosters {
    void EndUse(bool acted) override;
};

/// Flies up to `Strength::kMagnetObjects` goal objects of one kind straight into their goal card. When the field has
/// fewer left, those of the kind that count as in the bar make up the number.
class MagnetEffect : public Component {
public:
    void MagnetQuestObject(Powerup& powerupType, Powerup::OnUsed usageStatus);
    void EndOfMagnetInvoke() { currentUsageStatus(true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    bool HasGoalCard(const std::string& kind) const;
    GameManager::Objects Pick() const;
    Task<> PullAll(GameManager::Objects objects);
    Task<> Pull(Ref<ObjectForMatch> item, Ref<Object> card, float delay);

    Ref<GameManager> _gameManager;
    Powerup::OnUsed currentUsageStatus;
};
