/*
 * Turns a stored card into lives, if any are missing, and has the shop above it drop the card from
 * its list and the profile. The lives bar is animated even when nothing was used.
 */
#include "Game/Menu/UI/Shops/UILifeItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/World.h"
#include "Game/Menu/UI/Shops/UIBuyLivesPopup.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"

void UILifeItem::Animate() { object().Get<Animator>()->SetTrigger("Pressed"); }

void UILifeItem::OnUseButtonPress() {
    if (used_)
        return;
    const auto manager = KestraneManager::instance;
    const int maxLives = manager->gameConfig.maxLives;
    if (const int lives = Player::ins().playerProperties.live; lives < maxLives) {
        // Set first, as the card stays visible for another half second.
        used_ = true;
        // With 4 lives of 5, a card of 3 gives 5.
        Player::ins().playerProperties.SetHealth(std::min(lives + lifeAmount, maxLives));
        if (lives + lifeAmount >= maxLives)
            manager->livesSystem->StopCountdown();
        object().Get<Animator>()->Play("Close");
        object().GetAbove<UIBuyLivesPopup>()->RemoveLifeItem(whichID);
        CallAfter(0.5f, [this] { InvokeActive(); });
    }
    if (const auto bar = FindFirst<BuyLivesBar>())
        bar->StartBarAnimation();
}
