#pragma once

#include "Game/Gameplay/Powerup/PowerupStatusUI.h"

class SlotManager;

/// A powerup of the booster bar. One use runs at a time: the click spends a token and asks the effect to act,
/// and the effect's answer ends the use.
class InGameBoosters : public Powerup {
public:
    static inline Event<Ref<Powerup>> OnTutorialTime;
    /// It was used with no token left.
    static inline Event<BoosterDefinition> OnRequestBuyPowerup;

    Ref<PowerupStatusUI> MyStatusUI;

    /// Does nothing while the bar is full or another use is running, or once the level is won.
    void ClickedPowerUpButton();
    void UseInGameBooster();
    void OpenBuyBoosterPanel() const { OnRequestBuyPowerup.Raise(boosterDataSO); }
    void BlockInput(int count);

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// What an accepted click does. By default input on the field is off for the length of the use, and
    /// nothing else switches it on meanwhile.
    virtual void BeginUse();
    virtual void EndUse(bool acted);

    Ref<SlotManager> slotManager;

private:
    void OnEffectAnswered(bool acted);

    static inline Ref<InGameBoosters> inUse_;
    Span playHeld_;
    bool blockInput = false;
};
