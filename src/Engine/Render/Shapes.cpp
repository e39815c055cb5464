/*
 * Builds solids as plain lists of triangles. Each round shape gives `Grid` a function from segment
 * and ring to a point, and `Grid` joins neighbouring points into coloured quads. `Extrusion` works
 * from a flat outline instead: it is turned anticlockwise, inset by the bevel, triangulated for
 * both faces and joined by a rim.
 */
#include "Engine/Render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Shapes::Surface;

void AddQuad(std::vector<Facet>& facets, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    facets.push_back({{a, b, c}, color});
    facets.push_back({{a, c, d}, color});
}

/// `point(segment, ring)` for segments 0 to `surface.segments` and rings 0 to `rings`.
template <class Point> std::vector<Facet> Grid(const Surface& surface, int rings, Point point) {
    std::vector<Facet> facets;
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < surface.segments; ++segment) {
            // Bands win over stripes when both are given. With 12 segments and 3 stripes, the
            // integer division gives segments 0 to 3 the first stripe and 4 to 7 the second.
            Color color = surface.color;
            if (!surface.stripes.empty())
                color = surface.stripes[segment * surface.stripes.size() / surface.segments];
            if (!surface.bands.empty())
                color = surface.bands[ring * surface.bands.size() / rings];
            AddQuad(facets, point(segment, ring), point(segment + 1, ring), point(segment + 1, ring + 1),
                    point(segment, ring + 1), color);
        }
    return facets;
}

Vec2 OnCircle(float turns) {
    const Vec2 point(std::cos(2 * kPi * turns), std::sin(2 * kPi * turns));
    // Exact zeros: a small power of a rounding error is not small.
    return glm::mix(point, Vec2(0), glm::lessThan(glm::abs(point), Vec2(1e-5f)));
}

// The remainder sends step 12 of 12 back to 0, so a ring closes on exactly the point it began
// with.
Vec2 Around(int step, int steps) { return OnCircle(float(step % steps) / float(steps)); }

// The sign is set aside because a fractional power of a negative number is undefined. An uncleared
// error of 4e-8 to the power 0.1 would come out as 0.18.
Vec2 SignedPower(Vec2 value, float exponent) { return glm::sign(value) * glm::pow(glm::abs(value), Vec2(exponent)); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Ear clipping of an anticlockwise polygon.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `misses` counts the corners refused in a row. After a whole round without an ear the loop
    // ends with the triangles it has, so an outline that crosses itself cannot hang it.
    for (std::size_t i = 0, misses = 0; polygon.size() >= 3 && misses < polygon.size(); i = (i + 1) % polygon.size()) {
        const Vec2 a = polygon[(i + polygon.size() - 1) % polygon.size()];
        const Vec2 b = polygon[i];
        const Vec2 c = polygon[(i + 1) % polygon.size()];
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(polygon, inside)) {
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        polygon.erase(polygon.begin() + std::ptrdiff_t(i));
        misses = 0;
    }
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& polygon, float distance) {
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec2 before = inward(polygon[(i + n - 1) % n], polygon[i]);
        const Vec2 after = inward(polygon[i], polygon[(i + 1) % n]);
        // At a right angle the dot product is 0, so a square's corner moves by `distance` in both
        // x and y. The floor of 0.4 keeps sharp corners from moving more than about 2.2 times
        // `distance`.
        inset.push_back(polygon[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.4f)));
    }
    return inset;
}

} // namespace

std::vector<Facet> Shapes::Blob(Vec3 size, Vec2 roundness, const Surface& surface) {
    return Grid(surface, surface.rings, [&](int segment, int ring) {
        // With 8 rings, ring 0 is the bottom pole, 4 the widest and 8 the top. `side.x` is the
        // ring's radius and `side.y` its height.
        const Vec2 side = SignedPower(OnCircle(float(ring) / float(2 * surface.rings) - 0.25f), roundness.x);
        const Vec2 around = SignedPower(Around(segment, surface.segments), roundness.y) * side.x;
        return Vec3(around.x, side.y, around.y) * size / 2.f;
    });
}

std::vector<Facet> Shapes::Torus(float radius, float thickness, float arcDegrees, const Surface& surface) {
    return Grid(surface, surface.rings, [&](int segment, int ring) {
        const Vec2 section = Around(ring, surface.rings) * (thickness / 2);
        // `Around` would wrap the end of a partial arc back to its start. A full 360 degrees still
        // closes, as `OnCircle` clears the rounding error.
        const Vec2 around =
            OnCircle(float(segment) / float(surface.segments) * arcDegrees / 360) * (radius + section.x);
        return Vec3(around.x, section.y, around.y);
    });
}

std::vector<Facet> Shapes::Lathe(const std::vector<Vec2>& profile, const Surface& surface) {
    if (profile.size() < 2)
        throw std::runtime_error("a lathe needs two points");
    return Grid(surface, int(profile.size()) - 1, [&](int segment, int ring) {
        const Vec2 around = Around(segment, surface.segments) * profile[ring].x;
        return Vec3(around.x, profile[ring].y, around.y);
    });
}

std::vector<Facet> Shapes::Extrusion(std::vector<Vec2> outline, float depth, float bevel, Color color) {
    const std::size_t n = outline.size();
    if (n < 3)
        throw std::runtime_error("an extrusion needs three points");
    float area = 0;
    for (std::size_t i = 0; i < n; ++i)
        area += Cross(outline[i], outline[(i + 1) % n]);
    // `Inset` and `Triangulate` take the inside to be left of each edge; a negative area means
    // that the outline runs clockwise.
    if (area < 0)
        std::ranges::reverse(outline);
    const std::vector<Vec2> face = Inset(outline, bevel);
    const float half = depth / 2;

    std::vector<Facet> facets;
    for (const auto& [a, b, c] : Triangulate(face)) {
        facets.push_back({{Vec3(a, half), Vec3(b, half), Vec3(c, half)}, color});
        facets.push_back({{Vec3(a, -half), Vec3(c, -half), Vec3(b, -half)}, color});
    }
    // For depth 10 and bevel 1, z runs -5, -4, 4, 5. A bevel above half the depth would make the
    // two middle points change places.
    const auto rim = [&](std::size_t i) {
        return std::array{Vec3(face[i], -half), Vec3(outline[i], bevel - half), Vec3(outline[i], half - bevel),
                          Vec3(face[i], half)};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto here = rim(i);
        const auto next = rim((i + 1) % n);
        for (std::size_t k = 0; k < 3; ++k)
            AddQuad(facets, here[k], next[k], next[k + 1], here[k + 1], color);
    }
    return facets;
}

std::vector<Facet> Shapes::Tube(const std::vector<Vec4>& path, const Surface& surface) {
    if (path.size() < 2)
        throw std::runtime_error("a tube needs two points");
    const int last = int(path.size()) - 1;
    // Each section is turned as little as possible from the one before, so that the tube does not twist.
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        // An inner point takes its direction from its two neighbours, so these must not coincide.
        const Vec3 along = glm::normalize(Vec3(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]));
        const Quat before = frames.empty() ? kNoRotation : frames.back();
        frames.push_back(Quat(before * kUp, along) * before);
    }
    return Grid(surface, last + 2, [&](int segment, int ring) {
        // With 3 points, rings 0 to 4 use points 0, 0, 1, 2, 2. The first and last ring shrink to
        // one point, half a radius beyond the end, which closes the hose.
        const int i = std::clamp(ring - 1, 0, last);
        const Vec2 around = Around(segment, surface.segments);
        const Vec3 offset = ring == 0 ? -kUp / 2.f : ring == last + 2 ? kUp / 2.f : Vec3(around.x, 0, around.y);
        return Vec3(path[i]) + frames[i] * offset * path[i].w;
    });
}
