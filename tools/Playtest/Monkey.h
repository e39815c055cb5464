#pragma once

#include "Playtest/Playtest.h"

/// Gives the game random input for that long, and throws as soon as an invariant breaks.
void RunMonkey(Playtest& game, double seconds, std::function<void()> afterFrame = {});
