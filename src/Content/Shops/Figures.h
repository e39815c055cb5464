// The characters of the city offers. Each stands about 700 units tall on the origin of `holder`.
#pragma once

#include "Engine/Animation/Skeleton.h"

namespace Figures {

// The animations that both have.
inline constexpr const char* kShowOff = "ShowOff";
inline constexpr const char* kIdle = "Idle";

/// A cab driver who drums on his chest.
Skeleton& AddGorilla(Object& holder);
/// He calls lightning down on his hammer.
Skeleton& AddThor(Object& holder);

} // namespace Figures
