#pragma once

#include "Engine/Scene/Object.h"

void BuildLeaderboardScreen(Object& root);
/// An ordinary row of a board.
void BuildLeaderboardRow(Object& root);
