// Which triangles can reach a rectangle drawn again. Pure: it knows nothing of OpenGL or of the window.
#pragma once

#include "Engine/Render/Mesh.h"

#include <array>
#include <span>
#include <vector>

/// Triangles placed on the screen, each with the pixels that it may touch, so that a rectangle drawn again is sent
/// only those that reach into it, in their own order (so that ties in depth fall as in a whole redraw). It errs on
/// the side of sending: a triangle with a corner at or behind the eye, or nearly edge on, counts as facing it, and
/// what it may touch is widened by a pixel for rounding.
class Reaching {
public:
    /// Keeps those triangles of the first `indexCount` of the indices of `mesh` that may face the eye through
    /// `toClip`, that is that turn clockwise on the screen as the faces drawn do, on a screen of `screen` pixels.
    /// It takes a copy of `toClip`, which the stores to its own lists cannot touch, so that it stays in registers.
    void Facing(const Mesh& mesh, std::size_t indexCount, Mat4 toClip, Vec2 screen);
    /// Keeps all `corners`, three to a triangle in clip space, seen from either side.
    void All(std::span<const Vec3> corners, Vec2 screen);

    /// How many triangles were given, and how many of them are kept.
    std::size_t Given() const { return given_; }
    std::size_t Kept() const { return firsts_.size(); }
    /// The first corner (three times the triangle's place) of each triangle kept that reaches into `area`, in
    /// pixels from the top left, in their order. It lasts until the next call.
    std::span<const std::uint32_t> Within(const Rect& area);

private:
    /// Keeps those of `cornerCount / 3` triangles that may be seen, each on the screen as `cornersOf` its first
    /// corner gives it.
    template <class Corners> void Keep(std::size_t cornerCount, bool twoSided, const Corners& cornersOf);

    std::size_t given_ = 0;
    std::vector<std::uint32_t> firsts_;
    std::vector<Vec3> placed_; ///< The mesh's vertices on the screen.
    std::vector<Rect> bounds_; ///< Of each kept triangle, in pixels from the top left, widened.
    std::vector<std::uint32_t> within_;
};
