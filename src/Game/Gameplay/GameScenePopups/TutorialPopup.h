#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Gameplay/GameScenePopups/LevelPopup.h"

class Powerup;

/// Explains a newly unlocked powerup with the booster bar in front of it, until a powerup is used.
class TutorialPopup : public LevelPopup {
public:
    /// True when it opens and false when it has gone.
    static inline Event<bool> OnTutorialStatus;

    Ref<Text> headerText;
    Ref<Image> boosterImage;
    Ref<Text> descriptionText;

    void InitializePopup(const Powerup& tutorialPowerup);
    void CloseMe(Powerup& tutorialPowerup);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};
