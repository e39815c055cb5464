#pragma once

#include "Engine/Storage/Json.h"
#include "Playtest/Playtest.h"

/// Carries out one line of a script (the README lists the commands). The answer always holds "ok", and
/// "error" when that is false.
Json RunCommand(Playtest& game, const std::string& line);
