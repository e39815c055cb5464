#pragma once

#include "Engine/Scene/Object.h"

/// How far up the screen a thing shows for each unit of its height.
inline constexpr float kCameraLean = 0.12f;

/// Adds the camera, the ground, the walls and the touch selection, and returns the spawn volume.
Object& AddField();
/// How an item is turned to show its front to the play scene's camera.
Quat ItemDisplayRotation();
