/*
 * Keeps a booster button in step with three events: a click on any booster turns the button off,
 * the end of any use turns it on again if its own booster is unlocked, and a purchase refreshes
 * the count. `InitializeForTutorial` has to run first to bind the button to its powerup; until
 * then `IsMine` is false and the button stays off after a use.
 */
#include "Game/Gameplay/Powerup/PowerupStatusUI.h"

#include "Engine/Tween/Motions.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"
#include "Game/Utility/Captions.h"

void PowerupStatusUI::OnEnable() {
    Listen(Powerup::OnClickedPowerup, &PowerupStatusUI::PowerupClicked);
    Listen(Powerup::OnPowerupUsed, &PowerupStatusUI::PowerupUsed);
    Listen(UIBuyBoostersPopup::OnBoosterPurchased, &PowerupStatusUI::PowerupPurchased);
}

int PowerupStatusUI::GetBoosterValues(const Powerup& powerup) {
    // Relies on the order of `TokensType`: the types from `Magnet` on are those of the bar. The -1
    // of the others counts as no tokens in `ToggleImages(count > 0)`.
    return powerup.boosterType >= TokensType::Magnet ? powerup.Tokens() : -1;
}

void PowerupStatusUI::SetPowerUpCount(const Powerup& powerup) {
    const int count = GetBoosterValues(powerup);
    countText->SetText(std::to_string(count));
    ToggleImages(count > 0);
}

void PowerupStatusUI::SetButtonInteractivity(bool status) {
    if (!activeSelfOnly)
        _button().interactable = status;
}

void PowerupStatusUI::ToggleCounterArea(bool isActive, std::optional<int> count) {
    counterParent->SetActive(isActive);
    // Without a count the text is cleared, not set to 0.
    countText->SetText(count ? std::to_string(*count) : "");
}

void PowerupStatusUI::ToggleImages(bool isActive) {
    activeImage->SetActive(isActive);
    countParent->SetActive(isActive);
    passiveImage->SetActive(!isActive);
    buyParent->SetActive(!isActive);
}

void PowerupStatusUI::ToggleLockArea(bool isActive, int unlocklevelNo) {
    lockedArea->SetActive(isActive);
    unlockLevelText->SetText(LevelCaption(unlocklevelNo));
}

void PowerupStatusUI::Show(const Powerup& data, bool isOpen) {
    const int count = GetBoosterValues(data);
    SetButtonInteractivity(isOpen);
    ToggleLockArea(!isOpen, data.boosterDataSO->unlockLevel);
    ToggleIcons(isOpen);
    ToggleCounterArea(isOpen, count);
    ToggleImages(count > 0);
}

void PowerupStatusUI::InitializeForTutorial(Powerup& data, bool isTutorial, bool isTutorialForMe) {
    _myPowerUpData = data;
    tutorialOnMe = isTutorial && isTutorialForMe;
    boosterImage->sprite = NormalSprite;
    InitializePowerup(data);
    if (!isTutorial)
        return;
    // Comes after `InitializePowerup`, which makes any unlocked button pressable; here the
    // bystanders are turned off again and the taught one is turned on, whatever its lock says.
    SetForTutorial(isTutorialForMe);
    if (isTutorialForMe) {
        Object& holder = *object().Parent();
        holder.SetSiblingIndex(int(holder.Children().size()));
    }
}

void PowerupStatusUI::SetForTutorial(bool status) {
    boosterImage->sprite = status ? TutorialSprite : NormalSprite;
    SetButtonInteractivity(status);
}

bool PowerupStatusUI::IsMine(const BoosterItemScriptable& booster) const {
    // Compared by booster ID, so another powerup object of the same booster matches as well.
    return _myPowerUpData && _myPowerUpData->boosterDataSO->boosterID == booster.boosterID;
}

void PowerupStatusUI::Recount() {
    counterParent->SetActive(true);
    // Dereferences the bound powerup, so callers check `IsMine` first.
    SetPowerUpCount(*_myPowerUpData);
}

void PowerupStatusUI::PowerupClicked(Powerup& powerup) {
    // Before the test for its own booster, as a click on one turns off the whole bar.
    SetButtonInteractivity(false);
    if (IsMine(*powerup.boosterDataSO))
        Recount();
}

void PowerupStatusUI::PowerupUsed(Powerup& /*powerup*/) {
    SetButtonInteractivity(_myPowerUpData && _myPowerUpData->IsUnlocked());
}

void PowerupStatusUI::PowerupPurchased(BoosterDefinition booster) {
    if (!IsMine(*booster))
        return;
    // A second purchase in mid-pulse would otherwise start from a scale between 1 and 1.5 and come
    // back to that. From 1, the two yoyo loops go to 1.5 and back in 0.6 seconds.
    KillTweens(*counterParent);
    ScaleTo(counterParent->SetLocalScale(1), 1.5f, 0.3f).With(Ease::Linear).Loops(2, Loop::Yoyo);
    Recount();
}
