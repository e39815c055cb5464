#pragma once

#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

/// The Shuffle powerup: its button, and the whirlwind that moves the field's objects.
class ShufflePowerup : public InGameBoosters {};

/// Sends a whirlwind over the field and moves the objects within its trigger volume to new places.
class ShuffleEffect : public Component {
public:
    float shuffleDuration = 2; ///< The speed of the slide, in units a second.
    Ref<Collider> shuffleTrigger;
    Ref<Object> windStartPosition;
    Ref<Object> windEndPosition;

    /// The bodies within the volume, in order of entry.
    std::vector<Ref<Object>> objectsToShuffle;
    /// Where the last shuffle sent each body.
    std::vector<std::pair<Ref<Object>, Vec3>> targetPositions;

    void Shuffle(Powerup& powerupType, Powerup::OnUsed usageStatus);
    static Vec3 GetRandomPositionInCollider(const Collider& collider);

private:
    void OnEnable() override { Listen(Powerup::OnUsePowerup, &ShuffleEffect::Shuffle); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task<> Blow(Powerup::OnUsed usageStatus);
    void Toss();
    void Slide();
};
