#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"

#include <array>

/// Triangles with a colour each, before they have normals.
struct Facet {
    std::array<Vec3, 3> corners;
    Color color;
};

struct Mesh : Tracked {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec3 swell; ///< The normal without creases, along which an outline grows.
        glm::u8vec4 color;
    };

    /// The junction of a shape's faces that a point belongs to: vertices at the same one are one corner of it.
    static glm::ivec3 JunctionOf(Vec3 position);
    /// Adds one closed shape, whichever way it is wound; edges sharper than `creaseDegrees` stay hard.
    void AddSolid(std::vector<Facet> facets, float creaseDegrees);
    void Append(const Mesh& other, Vec3 offset);

    Bounds LocalBounds() const;
    /// A few dozen of the outermost points, for a collider.
    std::vector<Vec3> HullPoints() const;
    /// The convex shape around `HullPoints`, in a few dozen triangles, uncoloured.
    std::shared_ptr<Mesh> Hull() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< Clockwise seen from outside.
};
