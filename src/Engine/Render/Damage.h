// What differs from one frame to the next. Pure: it knows nothing of OpenGL or of the window.
#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <span>

/// The parts of the screen to draw again, a few rectangles in pixels from the top left.
class Damage {
public:
    void All() { whole_ = true; }
    bool IsAll() const { return whole_; }
    bool IsEmpty() const { return !whole_ && count_ == 0; }
    std::span<const Rect> Areas() const {
        return whole_ ? std::span(&kEverywhere, 1) : std::span(areas_).first(count_);
    }
    /// Overlapping or near rectangles become one, and so do the nearest once there are too many.
    void Add(Rect area);

private:
    std::array<Rect, 8> areas_{};
    std::size_t count_ = 0;
    bool whole_ = false;
};

/// What one thing painted in a frame: a flat graphic, or a model lifted over the interface.
struct Painted {
    std::uint64_t look;  ///< Of all that decides how it looks and where.
    std::uint64_t style; ///< The same but for where its vertices are on the screen.
    Rect area;           ///< What it may cover, in pixels from the top left.
    /// Whether it is part of the field's picture of its own, which is drawn again whole when it changes.
    bool inField = false;
    std::size_t firstPlace = 0; ///< A graphic's first vertex in the frame's list of those painted.
    std::size_t placeCount = 0;
};

/// What to draw again of a frame that painted `now`, when `last` is what the last frame recorded painted.
/// Its two rules:
/// - Painted lists are matched in paint order: the n-th thing painted now against the n-th painted then. One that
///   differs, or has no match, marks where it was and where it is, or all of it when it is part of the field and
///   was or is on the screen.
/// - A frame is compared with the last one recorded, whether that one drew anything or not, so each frame is
///   recorded, and one that changed nothing leaves on show what the frame before it showed.
Damage Compare(std::span<const Painted> last, std::span<const Painted> now);

/// What the box from `low` to `high` in clip space covers on a screen of `screen` pixels, from the top left, with
/// `margin` pixels to spare on every side.
inline Rect ClipToPixels(Vec2 low, Vec2 high, Vec2 screen, float margin) {
    return {(Vec2(low.x, -high.y) + 1.f) / 2.f * screen - margin, (Vec2(high.x, -low.y) + 1.f) / 2.f * screen + margin};
}

/// Less than this, in pixels, is no move worth drawing again for.
inline constexpr float kSlowMove = 1;

/// Whether a point that moved by `move` in clip space, on a screen of `screen` pixels, moved by less than
/// `kSlowMove`.
inline bool IsSlowMove(Vec2 move, Vec2 screen) {
    return glm::all(glm::lessThan(glm::abs(move * screen / 2.f), Vec2(kSlowMove)));
}

/// Each step is one to one, so that the hash of two lists that differ in a word differs.
std::uint64_t Mixed(std::uint64_t hash, std::span<const std::byte> bytes);

template <class T> std::uint64_t Mixed(std::uint64_t hash, const T& value) {
    return Mixed(hash, std::as_bytes(std::span(&value, 1)));
}

inline constexpr std::uint64_t kFirstHash = 0xcbf29ce484222325;
