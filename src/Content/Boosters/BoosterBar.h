#pragma once

#include "Content/Level/PlayScene.h"

class InGameBoosterController;

/// Adds the five powerup buttons along the bottom of the canvas, with the tutorial's hand and the frost.
InGameBoosterController& AddBoosterBar(PlayScene& scene);
