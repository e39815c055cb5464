// Vectors and rotations. Space is left-handed with y up; Euler angles are degrees, applied z, x, y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Pixels = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }
/// Unclamped, so that overshooting eases carry through.
template <class T> T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
/// `from` moved by at most `step` towards `to`.
float MoveTowards(float from, float to, float step);

Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The inverse of `Euler`, each angle in -180 to 180.
Vec3 EulerAngles(Quat rotation);
/// Turns +z along `direction` with +y upward; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Whether `transform` keeps w at 1, as an orthographic view does: then no point it places needs dividing by w.
inline bool KeepsW(const Mat4& transform) {
    return transform[0][3] == 0 && transform[1][3] == 0 && transform[2][3] == 0 && transform[3][3] == 1;
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at `fraction` of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kEverywhere{Vec2{-1e9f}, Vec2{1e9f}};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0}; ///< Half the size.

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Two bounds to draw a value between, in either order.
struct Range {
    float from = 0;
    float to = 0;
};
