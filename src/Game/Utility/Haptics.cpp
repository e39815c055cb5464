/*
 * Vibrates only if a device service exists and the setting is on.
 */
#include "Game/Utility/Haptics.h"

#include "Game/Profile/Player.h"

void Haptics::Play(Haptic kind) {
    if (Services::Has<Device>() && Player::ins().Settings.VibrationStatus != 0)
        Services::Get<Device>().Vibrate(kind);
}
