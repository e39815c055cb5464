#pragma once

#include "Game/Menu/Road/FillObjectSpawner.h"
#include "Game/Menu/Road/RoadManager.h"

inline constexpr float kSuitcaseOpeningSeconds = 0.35f;
inline constexpr float kPropsFallingSeconds = 0.8f;

/// Builds the car on `car`, whose origin is on the road between the wheels, and hands its parts to the two.
void BuildCar(Object& car, RoadManager& road, FillObjectSpawner& spawner);
