/*
 * Sets the material's alpha to zero each time the menu is enabled, then lets the persistent
 * MenuManager start the sequences. Without a manager it stops there, before the review request and
 * the screen report.
 */
#include "Game/Menu/MenuInitializer.h"

#include "Engine/Services/Device.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

constexpr int kReviewLevel = 11;
constexpr float kReviewDelay = 4;

} // namespace

void MenuInitializer::OnEnable() {
    if (freezeMat)
        freezeMat->Set(Material::kAlpha, 0);

    const Ref<MenuManager> manager = MenuManager::Instance();
    if (!manager)
        return;
    manager->OnMenuLoaded();
    if (Player::ins().Level == kReviewLevel)
        DelayedCall(*manager, kReviewDelay, [] { Services::Get<Device>().RequestStoreReview(); });
    FirebaseManager::Instance()->ScreenNameFirebaseCall("MainMenu");
}
