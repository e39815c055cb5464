#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Game/Gameplay/Powerup/Powerup.h"

/// The look of a button of the booster bar: its lock, its count or buy badge, and whether it can be pressed.
class PowerupStatusUI : public Component {
public:
    Ref<Object> iconParent;
    Ref<Object> activeImage;  ///< Shown with tokens.
    Ref<Object> passiveImage; ///< Shown without.
    Ref<Object> counterParent;
    Ref<Object> countParent;
    Ref<Object> buyParent;
    Ref<Object> lockedArea;
    Ref<Image> boosterImage;
    Sprite TutorialSprite;
    Sprite NormalSprite;
    Ref<Text> unlockLevelText;
    Ref<Text> countText;

    /// While set, `SetButtonInteractivity` changes nothing.
    bool activeSelfOnly = false;
    bool tutorialOnMe = false;

    /// -1 for a booster that is not of the bar.
    static int GetBoosterValues(const Powerup& powerup);
    /// Shows the count, or the buy badge when it is zero.
    void SetPowerUpCount(const Powerup& powerup);
    void SetButtonInteractivity(bool status);
    void ToggleCounterArea(bool isActive, std::optional<int> count = std::nullopt);
    void ToggleImages(bool isActive);
    void ToggleLockArea(bool isActive, int unlocklevelNo);
    void ToggleIcons(bool status) { iconParent->SetActive(status); }

    void InitializePowerup(const Powerup& data) { data.IsUnlocked() ? SetOpen(data) : SetClose(data); }
    void SetClose(const Powerup& data) { Show(data, false); }
    void SetOpen(const Powerup& data) { Show(data, true); }
    /// Gives the button its powerup, and the look of the taught one, of a bystander or of no tutorial at all.
    void InitializeForTutorial(Powerup& data, bool isTutorial, bool isTutorialForMe);
    void SetForTutorial(bool status);
    void EndOfTutorial() { SetForTutorial(false); }

private:
    void OnEnable() override;
    Button& _button() const { return *object().Get<Button>(); }
    void Show(const Powerup& data, bool isOpen);
    bool IsMine(const BoosterItemScriptable& booster) const;
    void Recount();

    void PowerupClicked(Powerup& powerup);
    void PowerupUsed(Powerup& powerup);
    void PowerupPurchased(BoosterDefinition booster);

    Ref<Powerup> _myPowerUpData;
};
