/*
 * Turns game happenings into named analytics events and sends them through the `Analytics`
 * service. Start-up runs as a task that checks the dependencies first.
 */
#include "Game/Utility/FirebaseManager.h"

#include "Engine/Services/Analytics.h"
#include "Game/Profile/Player.h"

namespace {
Analytics& Client() { return Services::Get<Analytics>(); }
} // namespace

Task<> FirebaseManager::InitializeFirebase() {
    Log::Info("Starting analytics");
    // The coroutine is suspended here until the check answers. On any status but `kAvailable`,
    // `IsFirebaseReady` stays false and the app-open event is not sent.
    if (const std::string status = co_await Client().CheckDependencies(); status != Analytics::kAvailable) {
        Log::Error("Analytics cannot start: {}", status);
        co_return;
    }
    IsFirebaseReady = true;
    Client().Send(Analytics::kAppOpen);
    Log::Info("Analytics started");
}

// The level is read from the profile at the call, so it must have been raised there before.
void FirebaseManager::UpdatePlayerLevel() { Client().Send("level_up", "level", Player::ins().Level); }

void FirebaseManager::BoosterUsedFirebaseCall() {
    Log::Info("A booster was used");
    Client().Send("Booster_Use");
}

void FirebaseManager::LevelFailFirebaseCall(int failedLevelIndex) {
    Log::Info("Level {} was failed", failedLevelIndex);
    Client().Send("LevelFail", "failed_level", failedLevelIndex);
}

void FirebaseManager::BuyProductFirebaseCall(const std::string& productId) {
    Client().Send("ProductBought", "product", productId);
}

void FirebaseManager::ScreenNameFirebaseCall(const std::string& screenName) {
    Client().Send(Analytics::kScreenView, Analytics::kScreenName, screenName);
}
