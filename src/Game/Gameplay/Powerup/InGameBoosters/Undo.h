#pragma once

#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

/// The Undo powerup: its button, and the effect that throws the bar's last object back.
class UndoPowerup : public InGameBoosters {
public:
    /// An undo has succeeded in this level, so there is no need to teach it.
    bool isUsedFirstTime = false;

private:
    void BeginUse() override;
    void EndUse(bool acted) override;
};

/// Throws the rightmost object of the bar back onto the field.
class UndoEffect : public Component {
public:
    Ref<SlotManager> _slotManager;

    void Spring(Powerup& powerupType, const Powerup::OnUsed& usageStatus);

private:
    void OnEnable() override { Listen(Powerup::OnUsePowerup, &UndoEffect::Spring); }
};
