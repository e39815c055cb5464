#pragma once

#include "Playtest/Playtest.h"

/// Where a sensible player would tap on the field now; nothing when waiting is better.
std::optional<Vec2> ChooseTap();

/// The button that a player who wants to get to a level would tap now; any one where none is known to lead there.
std::optional<Vec2> ChooseWayOnward();

/// Plays the level by taps alone, one each `pace` seconds at most, following any tutorial, until a popup ends it.
/// True if that is the win popup.
bool Autoplay(Playtest& game, double pace = 0.5);
