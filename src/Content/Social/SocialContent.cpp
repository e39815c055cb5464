/*
 * Hooks the social part into the engine: its flags are registered, then each popup's template name
 * is tied to the function that builds it.
 */
#include "Content/Social/SocialContent.h"

#include "Content/Social/LeaderboardScreen.h"
#include "Content/Social/People.h"
#include "Content/Social/SettingsScreens.h"
#include "Engine/Scene/Scenes.h"

void RegisterSocial() {
    RegisterFlags();
    Templates::Register("Popups/UILeaderboards", BuildLeaderboardScreen);
    Templates::Register("Popups/UISettingsPopup", BuildSettingsScreen);
    Templates::Register("Popups/UIEditProfilePopup", BuildProfileScreen);
    Templates::Register("Popups/UILanguagePopup", BuildLanguageScreen);
}
