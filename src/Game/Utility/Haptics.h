#pragma once

#include "Engine/Services/Device.h"

namespace Haptics {

/// Does nothing while the player has switched vibration off.
void Play(Haptic kind);

} // namespace Haptics
