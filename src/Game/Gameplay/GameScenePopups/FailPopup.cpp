/*
 * Stops the clock and reports the failed level when it opens, then offers a restart that is paid
 * for with a life.
 */
#include "Game/Gameplay/GameScenePopups/FailPopup.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/FirebaseManager.h"

void FailPopup::OnCreate() {
    Popup::OnCreate();
    tryAgainButton->Bind(BIND(*this, RestartGame));
}

void FailPopup::OnEnable() {
    LevelPopup::OnEnable();
    TimeManager::Instance()->StopTime();
    FirebaseManager::Instance()->LevelFailFirebaseCall(Player::ins().Level);
}

void FailPopup::RestartGame() {
    // ForfeitLife below sets the flag tested here, so a second click before the new scene loads
    // does nothing.
    if (Router().IsLeaving())
        return;
    if (Player::ins().playerProperties.live <= 0 && !EndlessLife::Instance()->_isEventActive)
        return Router().ReturnToMenu();
    Router().ForfeitLife();
    Scenes::Load("GameScene");
}
