#include "Engine/Render/Reaching.h"

namespace {

/// Where a point in clip space lies on a screen of `screen` pixels, from the top left, with 1 as its third
/// coordinate; 0 there for one at or behind the eye, which may be clipped into anything on the screen.
Vec3 OnScreen(Vec4 clip, Vec2 screen) {
    if (!(clip.w > 1e-6f))
        return Vec3(0);
    const Vec2 point = Vec2(clip) / clip.w;
    return {(Vec2(point.x, -point.y) + 1.f) / 2.f * screen, 1};
}

} // namespace

void Reaching::Facing(const Mesh& mesh, std::size_t indexCount, const Mat4 toClip, Vec2 screen) {
    placed_.resize(mesh.vertices.size());
    // Through plain pointers, without the checks of each look-up that the standard library's assertions add: this
    // runs over every vertex and triangle of a model that a rectangle cuts.
    Vec3* const placed = placed_.data();
    for (std::size_t i = 0; const Mesh::Vertex& vertex : mesh.vertices)
        placed[i++] = OnScreen(toClip * Vec4(vertex.position, 1), screen);
    const std::uint32_t* const indices = mesh.indices.data();
    Keep(std::min(indexCount, mesh.indices.size()), false, [&](std::uint32_t first) {
        return std::array{placed[indices[first]], placed[indices[first + 1]], placed[indices[first + 2]]};
    });
}

void Reaching::All(std::span<const Vec3> corners, Vec2 screen) {
    const Vec3* const given = corners.data();
    Keep(corners.size(), true, [&](std::uint32_t first) {
        return std::array{OnScreen(Vec4(given[first], 1), screen), OnScreen(Vec4(given[first + 1], 1), screen),
                          OnScreen(Vec4(given[first + 2], 1), screen)};
    });
}

template <class Corners> void Reaching::Keep(std::size_t cornerCount, bool twoSided, const Corners& cornersOf) {
    given_ = cornerCount / 3;
    // Room for all, cut down to those kept.
    firsts_.resize(given_);
    bounds_.resize(given_);
    std::uint32_t* const firsts = firsts_.data();
    Rect* const bounds = bounds_.data();
    std::size_t kept = 0;
    for (std::uint32_t first = 0; first + 2 < cornerCount; first += 3) {
        const auto [a, b, c] = cornersOf(first);
        if (a.z == 0 || b.z == 0 || c.z == 0) {
            firsts[kept] = first;
            bounds[kept++] = kEverywhere;
            continue;
        }
        if (!twoSided) {
            // Clockwise as the rasteriser counts, with rows upwards, turns positive with rows downwards. It snaps
            // the corners to a fraction of a pixel, which may turn a triangle nearly edge on either way. One that
            // turns clockwise is kept without measuring how far round it is.
            const Vec2 ab = Vec2(b) - Vec2(a);
            const Vec2 ac = Vec2(c) - Vec2(a);
            if (const float turn = ab.x * ac.y - ab.y * ac.x; turn < 0) {
                const Vec2 bc = Vec2(c) - Vec2(b);
                const float around =
                    std::abs(ab.x) + std::abs(ab.y) + std::abs(ac.x) + std::abs(ac.y) + std::abs(bc.x) + std::abs(bc.y);
                if (turn < -(0.02f * around + 0.1f))
                    continue;
            }
        }
        firsts[kept] = first;
        bounds[kept++] = {glm::min(Vec2(a), glm::min(Vec2(b), Vec2(c))) - 1.f,
                          glm::max(Vec2(a), glm::max(Vec2(b), Vec2(c))) + 1.f};
    }
    firsts_.resize(kept);
    bounds_.resize(kept);
}

std::span<const std::uint32_t> Reaching::Within(const Rect& area) {
    within_.clear();
    // The rectangle's edges are rounded to whole pixels where it is drawn.
    const Rect wide{area.min - 1.f, area.max + 1.f};
    const std::uint32_t* const firsts = firsts_.data();
    for (std::size_t i = 0; const Rect& bounds : bounds_) {
        if (bounds.min.x < wide.max.x && bounds.max.x > wide.min.x && bounds.min.y < wide.max.y &&
            bounds.max.y > wide.min.y)
            within_.push_back(firsts[i]);
        ++i;
    }
    return within_;
}
