// The boosters that are picked before a level and act as it starts.
#pragma once

#include "Game/Gameplay/Powerup/Powerup.h"

class GameManager;
class ObjectForMatch;
class TimeManager;

class PreGameBoosters : public Powerup {
public:
    Ref<Object> preboosterPanel; ///< The banner shown before it acts.

    /// Acts and spends its token.
    virtual Task<> UsePreBooster() = 0;
};

class ExtraTimeBooster : public PreGameBoosters {
public:
    Ref<TimeManager> _timeManager;
    Template bonusEffect; ///< Shown on the clock.

    Task<> UsePreBooster() override;
};

/// Destroys up to `Strength::kStrikes` board objects of one kind. The level may start while it still strikes.
class LaserBooster : public PreGameBoosters {
public:
    Template laserEffect;

    Task<> UsePreBooster() override;

private:
    void OnCreate() override;
    Task<> DoDelayedLaser(Ref<ObjectForMatch> item, float delay);

    Ref<GameManager> _gameManager;
};

/// Sends up to `Strength::kStrikes` goal objects of one kind into the bar.
class SuperLightningBooster : public PreGameBoosters {
public:
    Ref<GameManager> _gameManager;
    Template lightningEffect;

    Task<> UsePreBooster() override;

private:
    Task<> DoLightEffect(Ref<ObjectForMatch> item, float delay);
};
