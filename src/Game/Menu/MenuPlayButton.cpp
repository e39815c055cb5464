/*
 * Opens a popup on the menu scene, at once or after a delay: the one for buying lives when none
 * are stored, otherwise the one for starting a level.
 */
#include "Game/Menu/MenuPlayButton.h"

#include "Engine/Scene/World.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

void MenuPlayButton::OnButtonPressed() {
    const Ref<Object> root = FindObject("MenuScene");
    const Ref<MenuScene> scene = root ? root->Get<MenuScene>() : nullptr;
    if (!scene)
        return;
    // A setting that was never stored reads as 0 and counts as no lives.
    if (StoredSettings::GetInt("num_lives", 0) <= 0)
        scene->OpenPopup("Popups/BuyLivesPopup", nullptr, true, false);
    else
        scene->OpenPopup("Popups/UIStartGamePopup", nullptr, false, false);
}

Task<> MenuPlayButton::PressAfter(float delay) {
    co_await Wait(delay);
    OnButtonPressed();
}
