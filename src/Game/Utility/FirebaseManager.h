#pragma once

#include "Game/Utility/Singleton.h"

/// The game's only way to the analytics service. Events do not wait for its start-up.
class FirebaseManager : public Orvenne::Singleton<FirebaseManager> {
public:
    bool IsFirebaseReady = false;

    Task<> InitializeFirebase();
    void UpdatePlayerLevel();
    void BoosterUsedFirebaseCall();
    void LevelFailFirebaseCall(int failedLevelIndex);
    void BuyProductFirebaseCall(const std::string& productId);
    void ScreenNameFirebaseCall(const std::string& screenName);

private:
    void OnStart() override { StartTask(InitializeFirebase()); }
};
