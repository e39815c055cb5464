#pragma once

#include "Engine/Core/Math.h"

/// Points of a rectangle, as fractions of it from the bottom left.
namespace Anchor {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

/// Where a rectangle sits in its parent's; y is up. It spans the anchors' part of the parent plus `size`,
/// and `position` leads from the anchors to its pivot.
struct Box {
    Vec2 position{0};
    Vec2 size{0};
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;

    /// Centred at (x, y) from the parent's centre.
    static Box At(float x, float y, float width, float height) { return {{x, y}, {width, height}}; }
    /// Centred at (x, y) from a point of the parent.
    static Box At(Vec2 anchor, float x, float y, float width, float height) {
        return {{x, y}, {width, height}, anchor, anchor};
    }
    static Box Sized(float width, float height) { return At(0, 0, width, height); }
    /// The whole parent less margins.
    static Box Fill(float left, float top, float right, float bottom) {
        return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, Vec2{0}, Vec2{1}};
    }
    static Box Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    /// As wide as the parent less margins, centred at y from the anchor's height.
    static Box Across(Vec2 anchor, float y, float height, float margin = 0) {
        return {{0, y}, {-2 * margin, height}, {0, anchor.y}, {1, anchor.y}};
    }

    /// The same numbers, with `position` placing `point` of the rectangle instead of its centre.
    Box Pivot(Vec2 point) const { return {position, size, anchorMin, anchorMax, point}; }
};
