#pragma once

#include "Game/Menu/Road/RoadManager.h"

/// Adds the clouds and the birds' ways under `world`.
void BuildSky(Object& world, RoadManager& road);
