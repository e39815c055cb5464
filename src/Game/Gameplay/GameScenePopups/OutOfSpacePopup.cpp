#include "Game/Gameplay/GameScenePopups/OutOfSpacePopup.h"

#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"

void OutOfSpacePopup::OnEnable() {
    ShowGoalOutlines(false);
    LevelPopup::OnEnable();
    TimeManager::Instance()->StopTime();
}

// A coin shop that is still open holds the clock and covers the field by itself.
void OutOfSpacePopup::OnClose() { ResumeLevel(); }

void OutOfSpacePopup::ThrowObjects() {
    if (IsClosing() || !Router().PayOrOpenShop(outOfSpaceCoin))
        return;
    SlotManager::Instance()->SendBackLastThreeSlot();
    Close();
    ShowGoalOutlines(true);
}

void OutOfSpacePopup::SpendLife() {
    if (!IsClosing())
        GiveUp();
}
