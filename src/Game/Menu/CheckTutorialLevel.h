#pragma once

#include "Game/Tessaline/Core/TransitionManager.h"

/// Sends the player from the boot scene to the tutorial or the menu. It outlives that scene, since the
/// tutorial restarts itself through it.
class CheckTutorialLevel : public Component {
public:
    static Ref<CheckTutorialLevel> Instance() { return instance_; }

    float transitionDelay = 1; ///< Seconds.
    TransitionSettings transition;

    /// True when it started the tutorial.
    bool CheckControl();
    void LoadLevelTutorial() const { LoadScene("GameSceneTutorial"); }
    void LoadMenu() const { LoadScene("MenuScene"); }
    void LoadScene(const std::string& sceneName) const;

private:
    void OnCreate() override;

    static inline Ref<CheckTutorialLevel> instance_;
};

/// Routes whenever the data are ready, for as long as its scene is loaded.
class CheckerControl : public Component {
public:
    static void Check();

private:
    void OnEnable() override;
};
