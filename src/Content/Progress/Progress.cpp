/*
 * Registers the builders of the progress popups under the template paths that stand for them.
 */
#include "Content/Progress/Progress.h"

#include "Engine/Scene/Scenes.h"

void RegisterProgress() {
    Templates::Register("Popups/UIStartGamePopup", BuildStartGamePopup);
    Templates::Register("Popups/UIChestRewardPopup", BuildChestRewardPopup);
    Templates::Register("Popups/UIBoosterUnlockMenuPopup", BuildBoosterNotice);
}
