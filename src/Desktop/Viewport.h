#pragma once

#include "Engine/Core/Math.h"

/// Where the picture lies in a window: in the middle, between 9:21 and 3:4 in shape, with bars beyond.
struct Viewport {
    Pixels window{1};  ///< In the window system's units, which the mouse uses.
    Pixels surface{1}; ///< The same area in pixels.

    Pixels PictureSize() const { return glm::max(glm::min(surface, Pixels(surface.y * 3 / 4, surface.x * 21 / 9)), 1); }
    /// The screen point under a point of the window; off the screen when that is on a bar.
    Vec2 ToScreen(Vec2 point) const {
        return point * Vec2(surface) / Vec2(glm::max(window, 1)) - Vec2((surface - PictureSize()) / 2);
    }
    bool Shows(Vec2 point) const { return Rect{Vec2(0), Vec2(PictureSize())}.Contains(ToScreen(point)); }
};
