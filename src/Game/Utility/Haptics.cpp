#include "Game/Utility/Haptics.h"

void Haptics::Play(Haptic kind) {
    if (Services::Has<Device>())
        Services::Get<Device>().Vibrate(kind);
}
