#pragma once

#include "Playtest/Playtest.h"

/// Where a sensible player would tap on the field now; nothing when waiting is better.
std::optional<Vec2> ChooseTap();

/// Plays the level by taps alone, two a second at most, following any tutorial, until a popup ends it.
/// True if that is the win popup.
bool Autoplay(Playtest& game);
