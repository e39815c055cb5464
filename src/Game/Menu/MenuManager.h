#pragma once

#include "Game/Tessaline/Core/TransitionManager.h"

/// Outlives the scenes, to tell the menu how the player came back, and starts the menu's sequences.
class MenuManager : public Orvenne::Singleton<MenuManager> {
public:
    bool isReturn = false;   ///< The last level was won.
    bool isTutorial = false; ///< The next menu visit is the first after the tutorial.
    float startDelay = 0;
    TransitionSettings transition;

    void OnMenuLoaded();
    void CheckControl();
    void Initialize();
    void InitializeAfterTutorial();
    void OnStartLevel() {}
    void LoadLevel() { LoadScene("GameScene"); }
    void LoadScene(const std::string& sceneName);
    void SetReturnStatus(bool returnStatus) { isReturn = returnStatus; }
};
