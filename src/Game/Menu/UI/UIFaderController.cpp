/*
 * Prepares a panel's content before handing it to its fader, so the panel never fades in with the
 * texts of an earlier level. A fade-out leaves the content alone, as it is still visible while it
 * fades.
 */
#include "Game/Menu/UI/UIFaderController.h"

#include "Game/Event/EventManager.h"
#include "Game/Menu/UI/UILevelLocation.h"
#include "Game/Menu/UI/UIWelcomeToPanel.h"

void UIFaderController::Fade_LevelLocalizationPanel(bool fadeIn) {
    if (fadeIn)
        levelLocationPanel->object().Get<UILevelLocation>()->Initialize();
    Fade(*levelLocationPanel, fadeIn);
}

void UIFaderController::Fade_EndLevelLocalizationPanel(bool fadeIn) {
    if (fadeIn)
        levelLocationPanel->object().Get<UILevelLocation>()->InitializeEndCity();
    Fade(*levelLocationPanel, fadeIn);
}

void UIFaderController::Fade_WelcomeToPanel(bool fadeIn) {
    if (fadeIn)
        welcomeToPanel->object().Get<UIWelcomeToPanel>()->Initialize();
    Fade(*welcomeToPanel, fadeIn);
}

void UIFaderController::Fade_LockEventPanel(bool fadeIn) {
    Fade(*lockEventPanel, fadeIn && !EventManager::Instance()->IsDone());
}
