/*
 * Answers the menu's buttons by opening popups, fading menu items and passing level calls on to
 * the menu manager. The play button decides between the lives shop and the start popup, depending
 * on the lives left and on whether an endless-life event is active. The chest and duty handlers go
 * through the shared fader, and the player's data is reached through the profile singleton.
 */
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

#include "Engine/Scene/World.h"
#include "Game/Event/EventManager.h"
#include "Game/Info/UIInfo.h"
#include "Game/Menu/BoosterUnlockController.h"
#include "Game/Menu/ChestSystem.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"
#include "Game/Menu/UI/Shops/FindOpenPopup.h"
#include "Game/Menu/UI/Shops/UIBuyLivesPopup.h"
#include "Game/Menu/UI/UIFaderController.h"
#include "Game/Profile/Player.h"

// A reference into the live profile, so writing through it changes the player's settings directly.
PlayerSettings& MenuScene::playerSettings() { return Player::ins().Settings; }

PlayerProperties& MenuScene::playerProperties() { return Player::ins().playerProperties; }

void MenuScene::OnPlayButtonPressed() {
    Log::Info("{}: OnPointerClick() called with button--- Intercatable: ", object().name);
    if (!EndlessLife::Instance()->_isEventActive && playerProperties().live < 1) {
        // The lives bar may just have opened it, and two shops would overwrite each other's cards.
        if (!FindOpenPopup<UIBuyLivesPopup>())
            OpenPopup("Popups/UIBuyLifePopup", nullptr, true, false);
        return;
    }

    // Both items must exist in the menu, as neither result is tested. Nothing has faded before
    // this point, so the return above leaves the menu as it was.
    FindFirst<UIThorMenuItem>()->FadeOut();
    FindFirst<UINewyorkMenuItem>()->FadeOut();
    OnDutyFadeOut();
    OnChestFadeOut();
    SequenceManager::Instance()->StartSpecificSequence("FadeOutAll");
    // The delay lets the fades begin before the popup opens.
    OpenPopupAfter(0.05f, "Popups/UIStartGamePopup", true, false);
}

void MenuScene::OnEventButtonPressed() {
    // Here the manager may be absent, and the button then does nothing. It is also ignored while a
    // booster is being unlocked.
    const auto event = EventManager::Instance();
    if (event && !event->isLocked && !FindFirst<BoosterUnlockController>()->boosterUnlocking)
        OpenPopup("Popups/EventPopup", nullptr, false, true);
}

void MenuScene::CheckTokenLevelForInfo() { UIInfo::Show(*this, Term("BoostersAddedInfo")); }

void MenuScene::OnDutyFadeIn() { UIFaderController::Instance()->Fade_DutyFree(true); }

void MenuScene::OnDutyFadeOut() { UIFaderController::Instance()->Fade_DutyFree(false); }

// A chest that is not active is left alone in both directions. The star chest is the fader's red
// one.
void MenuScene::FadeChests(bool fadeIn) {
    if (chestSystemStar->chestActive)
        UIFaderController::Instance()->Fade_ChestRed(fadeIn);
    if (chestSystemPurple->chestActive)
        UIFaderController::Instance()->Fade_ChestPurple(fadeIn);
}

void MenuScene::EndlessLifeInitialize() { EndlessLife::Instance()->Initialize(); }

void MenuScene::OnStartLevel() { MenuManager::Instance()->OnStartLevel(); }

void MenuScene::LoadLevel() { MenuManager::Instance()->LoadLevel(); }

void MenuScene::SetReturnStatus(bool returnStatus) { MenuManager::Instance()->SetReturnStatus(returnStatus); }
