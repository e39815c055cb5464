/*
 * Sets up the one manager that survives scene changes: it finds the two systems on its object,
 * reads the configuration and seeds missing settings from it. `Loader` creates it from a template
 * when no instance exists.
 */
#include "Game/Tessaline/Game/Common/KestraneManager.h"

#include "Engine/Application.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/StoredSettings.h"

namespace {

constexpr const char* kConfigurationFile = "game_configuration.json";

GameConfiguration ReadConfiguration() {
    const auto text = Assets::Read(kConfigurationFile);
    if (!text)
        throw std::runtime_error("it is missing");
    auto configuration = ParseRecord<GameConfiguration>(*text);
    if (configuration.maxLives <= 0 || configuration.timeToNextLife <= 0)
        throw std::runtime_error("maxLives and timeToNextLife must be above 0");
    return configuration;
}

} // namespace

void KestraneManager::OnCreate() {
    if (instance)
        return object().Destroy();
    instance = this;
    object().KeepAcrossScenes();
    livesSystem = object().Get<LivesSystem>();
    coinsSystem = object().Get<CoinsSystem>();
    try {
        gameConfig = ReadConfiguration();
    } catch (const std::exception& error) {
        // Returns before the seeding, so an unusable configuration leaves no values in the
        // settings. A missing file reads "Cannot load game_configuration.json: it is missing".
        return Application::Get().FailStartUp(fmt::format("Cannot load {}: {}", kConfigurationFile, error.what()));
    }
    // Seeds only absent keys, so a returning player keeps what is stored, even a 0: with
    // `maxLives` at 5, a stored `num_lives` of 0 stays 0.
    for (const auto& [key, seed] : {std::pair{"num_lives", gameConfig.maxLives},
                                    {"num_coins", gameConfig.initialCoins},
                                    {"sound_enabled", 1},
                                    {"music_enabled", 1},
                                    {"notifications_enabled", 1}})
        if (!StoredSettings::Has(key))
            StoredSettings::SetInt(key, seed);
}

void Loader::OnCreate() {
    if (!KestraneManager::instance)
        Instantiate(gameManager);
}
