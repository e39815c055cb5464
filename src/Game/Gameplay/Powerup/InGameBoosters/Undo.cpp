/*
 * Sends the last object of `placedObjects` back and takes it out of the bar, answering within the
 * event itself.
 */
#include "Game/Gameplay/Powerup/InGameBoosters/Undo.h"

#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/SlotManager.h"

void UndoPowerup::BeginUse() {
    // The taught click must go through whatever the bar holds: nothing else closes the tutorial.
    const bool taught = std::exchange(MyStatusUI->tutorialOnMe, false);
    // An ordinary click is settled before selection is turned off: no token opens the shop, and an
    // empty bar does nothing, so no token is lost on it.
    if (!taught && Tokens() == 0)
        OpenBuyBoosterPanel();
    else if (taught || slotManager->Count() > 0)
        InGameBoosters::BeginUse();
}

void UndoPowerup::EndUse(bool acted) {
    // With `|=`, a later failed undo does not clear an earlier success.
    isUsedFirstTime |= acted;
    InGameBoosters::EndUse(acted);
}

void UndoEffect::Spring(Powerup& powerupType, const Powerup::OnUsed& usageStatus) {
    if (!powerupType.Is<UndoPowerup>())
        return;
    auto& bar = _slotManager->placedObjects;
    const Ref<ObjectForMatch> last = bar.empty() ? nullptr : bar.back();
    if (!last || last->myData.OnExplosion)
        return usageStatus(false);
    last->DoSpringJob();
    _slotManager->TakeOut(*last);
    usageStatus(true);
}
