#pragma once

#include "Content/Level/PlayScene.h"

/// Adds the booster bar, the powerups' effects, the pre-level boosters, and their start tasks around the clock's.
void AddBoosters(PlayScene& scene);

/// The popup that teaches a powerup.
void RegisterBoosterTutorial();
