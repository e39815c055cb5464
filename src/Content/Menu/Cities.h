#pragma once

#include "Game/Menu/Road/RoadData.h"

/// Of every city, piece of countryside and piece of road: enough for the widest screen.
inline constexpr float kPieceWidth = 10.24f;

/// Makes `root` a piece of scenery that stands on its origin.
void AddScenery(Object& root, const std::string& picture);

/// The cities in the order of the trip, each with the countryside that follows it.
std::vector<Roads> RoadList();
