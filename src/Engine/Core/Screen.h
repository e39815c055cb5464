// The surface that the game is shown on. Screen points are pixels from the top left.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/PerRun.h"

struct Screen {
    Pixels size{540, 960};
    float renderScale = 1; ///< Resolution of the 3D field against the screen's.
    int targetFrameRate = 60;
    bool keepAwake = false;

    static Screen& Get() { return PerRun<Screen>(); }
    float Aspect() const { return float(size.x) / float(size.y); }

    /// Between screen points and the square from (-1, -1) at the bottom left to (1, 1).
    Vec2 FromClip(Vec2 clip) const { return Vec2(clip.x + 1, 1 - clip.y) * Vec2(size) / 2.f; }
    Vec2 ToClip(Vec2 point) const { return (point / Vec2(size) * 2.f - 1.f) * Vec2(1, -1); }
};
