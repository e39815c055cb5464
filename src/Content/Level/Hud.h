#pragma once

#include "Content/Level/PlayScene.h"

class GameSceneHandler;

/// Adds the level number, the clock, the leave button, the goal row and the bar, and notes them in `scene`.
void AddHud(PlayScene& scene, GameSceneHandler& router);
