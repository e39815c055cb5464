// The definitions of the eight boosters.
#pragma once

#include "Game/Data/Scriptables/BoosterItemScriptable.h"
#include "Game/Profile/TokensType.h"

#include <vector>

namespace Boosters {

/// In the order of `TokensType`.
const std::vector<BoosterDefinition>& All();
/// Null for `TokensType::None`.
BoosterDefinition Of(TokensType kind);

} // namespace Boosters
