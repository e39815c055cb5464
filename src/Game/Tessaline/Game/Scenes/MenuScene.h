/*
 * Joins the scene's popup handling with the leaderboards in one controller. Most button handlers
 * just open their popup, while the ones with conditions or several steps are defined in the source
 * file. The life-cycle overrides drive the inherited leaderboards: first the one-time clean-up,
 * then the load.
 */
#pragma once

#include "Game/Menu/UI/LanguageType.h"
#include "Game/Tessaline/Core/BaseScene.h"
#include "Game/Tessaline/Game/Scenes/MenuLeaderboards.h"

// Forward declarations are enough, since the header uses these types only through references and
// Ref.
class ChestSystem;
struct PlayerProperties;
struct PlayerSettings;

namespace Tessaline::Game::Scenes {

/// The menu's root controller: its buttons and sequences call these handlers.
class MenuScene : public BaseScene, public MenuLeaderboards {
public:
    std::vector<LanguageType> languageList;
    // Both chests must be assigned, because FadeChests reads them without a test.
    Ref<ChestSystem> chestSystemStar;
    Ref<ChestSystem> chestSystemPurple;

    // Static, so other code can reach the profile without having the scene.
    static PlayerSettings& playerSettings();
    static PlayerProperties& playerProperties();

    void OnPlayButtonPressed();
    void OnEventButtonPressed();
    void OnLeaderBoardButtonPressed() { OpenPopup("Popups/UILeaderboards", nullptr, true, false); }
    void OnSettingsButtonPressed() { OpenPopup("Popups/UISettingsPopup", nullptr, true, false); }
    void OnEditProfilePressed() { OpenPopup("Popups/UIEditProfilePopup", nullptr, true, false); }
    void OnLanguageButtonPressed() { OpenPopup("Popups/UILanguagePopup", nullptr, true, false); }
    void OnDutyFreeButtonPressed() { OpenPopup("Popups/UIDutyFreePopup", nullptr, false, true); }
    void OnThorButtonPressed() { OpenPopup("Popups/UIThorPopup", nullptr, false, true); }
    void OnNewYorkButtonPressed() { OpenPopup("Popups/UINewYorkPopup", nullptr, false, true); }
    /// Tells the player that a bundle's boosters have been added.
    void CheckTokenLevelForInfo();

    void OnDutyFadeIn();
    void OnDutyFadeOut();
    void OnChestFadeIn() { FadeChests(true); }
    void OnChestFadeOut() { FadeChests(false); }
    void EndlessLifeInitialize();

    void OnStartLevel();
    void LoadLevel();
    void SetReturnStatus(bool returnStatus);

private:
    // The clean-up has to run before OnStart loads the file, or the old boards would be read first
    // and deleted afterwards.
    void OnCreate() override { CleanLeaderboardsOnce(); }
    void OnStart() override { StartLeaderboards(); }
    void FadeChests(bool fadeIn);
};

} // namespace Tessaline::Game::Scenes

using Tessaline::Game::Scenes::MenuScene;
