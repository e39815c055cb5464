#pragma once

#include "Engine/Services/CloudStore.h"
#include "Game/Utility/Singleton.h"

/// Asks the cloud to synchronise each time it is enabled. The `LevelDataManager` hears the answer.
class CloudSaveHelper : public Orvenne::Singleton<CloudSaveHelper> {
    void OnEnable() override { Services::Get<CloudStore>().Synchronize(); }
};
