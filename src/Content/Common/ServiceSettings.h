#pragma once

#include "Engine/Storage/Record.h"

#include <string>

/// What a publisher sets: "assets/service_settings.json".
struct ServiceSettings {
    std::string pushApplicationId;
    std::string contactPage;

    void Fields(auto&& visit) { FIELD(pushApplicationId), FIELD(contactPage); }

    /// A missing or malformed file is logged and gives empty settings: the game can be played without them.
    static ServiceSettings Load();
};
