/*
 * Carries a use from the click to the effect's answer: `OnUsePowerup` hands the effect a callback,
 * and calling it is what ends the use. `inUse_` is static, so a running use of one booster blocks
 * the buttons of the others too.
 */
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Utility/FirebaseManager.h"

void InGameBoosters::OnCreate() {
    MyStatusUI = object().Get<PowerupStatusUI>();
    slotManager = FindFirst<SlotManager>();
}

void InGameBoosters::OnEnable() { Listen(SlotManager::OnBlockRequest, &InGameBoosters::BlockInput); }

void InGameBoosters::BlockInput(int count) { blockInput = count == SlotManager::kCapacity; }

void InGameBoosters::ClickedPowerUpButton() {
    if (!blockInput && !inUse_ && !GameManager::Instance()->IsWon())
        BeginUse();
}

void InGameBoosters::BeginUse() {
    SelectionDetection::OnSelectionModeChange.Raise(false);
    SelectionDetection::HoldOffWhile(playHeld_);
    UseInGameBooster();
}

void InGameBoosters::UseInGameBooster() {
    if (Tokens() == 0) {
        playHeld_.End();
        return OpenBuyBoosterPanel();
    }
    // Set before the events go out, because an effect may answer within the raise, as the time
    // freezer does, and the answer clears it. Set afterwards, it would stay set and block later
    // clicks.
    inUse_ = this;
    // Spent before `OnClickedPowerup`, whose listeners read the count again to show it.
    SpendToken();
    OnClickedPowerup.Raise(*this);
    OnUsePowerup.Raise(*this, [self = Ref(this)](bool acted) { self->OnEffectAnswered(acted); });
}

void InGameBoosters::OnEffectAnswered(bool acted) {
    inUse_ = nullptr;
    playHeld_.End();
    if (acted)
        FirebaseManager::Instance()->BoosterUsedFirebaseCall();
    EndUse(acted);
    if (!acted)
        Log::Info("POWERUP CANNOT USE");
}

void InGameBoosters::EndUse(bool /*acted*/) {
    SelectionDetection::OnSelectionModeChange.Raise(true);
    OnPowerupUsed.Raise(*this);
}
