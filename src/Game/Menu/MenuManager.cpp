/*
 * Starts the menu's sequences half a second after it loads, and passes scene changes to the
 * transition manager with the shared settings.
 */
#include "Game/Menu/MenuManager.h"

#include "Engine/Tween/Tween.h"
#include "Game/Menu/SequenceManager.h"

void MenuManager::OnMenuLoaded() {
    DelayedCall(*this, 0.5f, [this] { CheckControl(); });
}

void MenuManager::CheckControl() {
    // The menu may have been left while this call was pending.
    if (!SequenceManager::Instance())
        return;
    Initialize();
    if (isTutorial)
        InitializeAfterTutorial();
}

void MenuManager::Initialize() { SequenceManager::Instance()->StartSpecificSequence("Initialize"); }

void MenuManager::InitializeAfterTutorial() {
    // Cleared so that later visits do not repeat the sequence, which is queued behind "Initialize"
    // and does not replace it.
    isTutorial = false;
    SequenceManager::Instance()->StartSpecificSequence("AfterTutorial");
}

void MenuManager::LoadScene(const std::string& sceneName) {
    TransitionManager::Instance()->TransitionTo(sceneName, transition, startDelay);
}
