/*
 * Picks the scene that follows boot. CheckerControl passes the data event on to the kept router,
 * which retries every half second until the level data manager exists and then loads the tutorial
 * on a first run, or else the menu.
 */
#include "Game/Menu/CheckTutorialLevel.h"

#include "Game/Data/LevelDataManager.h"
#include "Game/Profile/Player.h"

void CheckTutorialLevel::OnCreate() {
    if (instance_)
        return;
    instance_ = this;
    object().KeepAcrossScenes();
}

bool CheckTutorialLevel::CheckControl() {
    if (!LevelDataManager::Instance()) {
        CallAfter(0.5f, [this] { CheckControl(); });
        // False here means undecided, not that the menu was loaded.
        return false;
    }
    const bool firstRun = Player::ins().FirstRun;
    firstRun ? LoadLevelTutorial() : LoadMenu();
    return firstRun;
}

void CheckTutorialLevel::LoadScene(const std::string& sceneName) const {
    TransitionManager::Instance()->TransitionTo(sceneName, transition, transitionDelay);
}

void CheckerControl::OnEnable() { Listen(LevelDataManager::OnCloudDataFetched, Check); }

void CheckerControl::Check() {
    if (const auto router = CheckTutorialLevel::Instance())
        router->CheckControl();
}
