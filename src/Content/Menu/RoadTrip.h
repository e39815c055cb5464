#pragma once

#include "Game/Menu/Road/FillObjectSpawner.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Menu/UI/UIFader.h"

/// The road map behind the menu, and what the menu scene wires to it.
struct RoadTrip {
    Ref<RoadManager> road;
    Ref<FillObjectSpawner> spawner;
    Ref<UIFader> curtain; ///< Hides the world until the road map is built.
};

/// Adds the camera and all that it sees.
RoadTrip BuildRoadTrip();
