/*
 * Describes the configuration as two plain records, one held in a list by the other, whose
 * `Fields` pass their members to a visitor.
 */
#pragma once

#include "Engine/Storage/Record.h"

#include <string>
#include <vector>

namespace Tessaline::Game::Common {

/// The canvas's scaling for one screen resolution.
struct ResolutionOverride {
    std::string name;
    int width = 0;
    int height = 0;
    float zoomLevel = 0;
    float canvasScalingMatch = 0;

    void Fields(auto&& visit) { FIELD(name), FIELD(width), FIELD(height), FIELD(zoomLevel), FIELD(canvasScalingMatch); }
};

/// "assets/game_configuration.json".
struct GameConfiguration {
    // `ReadConfiguration` refuses 0 or less for this and `timeToNextLife`, so the defaults here do
    // not pass.
    int maxLives = 0;
    int timeToNextLife = 0; ///< Seconds.
    int livesRefillCost = 0;
    // Seeds the stored balance only where none exists; changing it leaves existing balances alone.
    int initialCoins = 0;
    float defaultCanvasScalingMatch = 0;
    std::vector<ResolutionOverride> resolutionOverrides;

    void Fields(auto&& visit) {
        FIELD(maxLives), FIELD(timeToNextLife), FIELD(livesRefillCost), FIELD(initialCoins);
        FIELD(defaultCanvasScalingMatch), FIELD(resolutionOverrides);
    }
};

} // namespace Tessaline::Game::Common

using Tessaline::Game::Common::GameConfiguration;
