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

    /// How far within every face of another of the mesh's solids all three corners of a triangle lie where that
    /// solid hides it, in the mesh's units.
    static constexpr float kHiddenDepth = 0.005f;

    /// The junction of a shape's faces that a point belongs to: vertices at the same one are one corner of it.
    static glm::ivec3 JunctionOf(Vec3 position);
    /// Adds one closed shape, whichever way it is wound; edges sharper than `creaseDegrees` stay hard. Triangles
    /// that lie wholly inside another of its solids that is closed and convex, of those before or this one, go
    /// among the `hidden`.
    void AddSolid(std::vector<Facet> facets, float creaseDegrees);
    /// Adds its triangles, those that may show after those that may show of this one.
    void Append(const Mesh& other, Vec3 offset);
    /// How many of the first `indices` belong to the triangles that may show.
    std::size_t ShownCount() const { return indices.size() - hidden; }

    Bounds LocalBounds() const;
    /// A few dozen of the outermost points, for a collider.
    std::vector<Vec3> HullPoints() const;
    /// The convex shape around `HullPoints`, in a few dozen triangles, uncoloured.
    std::shared_ptr<Mesh> Hull() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< Clockwise seen from outside: first those that may show, each in its order.
    /// How many of the last `indices` belong to triangles that lie inside another of its solids, closed and convex,
    /// by `kHiddenDepth` within each of its faces. The same placing moves both, so that from any eye and any light
    /// that solid's surface lies in front of them wherever they are, and they never show.
    std::size_t hidden = 0;

private:
    /// A closed convex solid added: the planes of its faces, as their outward normals and distances from the
    /// origin, and a ball around it.
    struct Hider {
        std::vector<Vec4> planes;
        Vec3 center;
        float radius;
    };
    /// Whether the facets, facing outward, make one, and if so adds it to `hiders_`.
    bool AddHider(const std::vector<Facet>& facets);
    /// Whether the three corners of the triangle that begins at index `first` all lie inside `hider`.
    bool Inside(const Hider& hider, std::size_t first) const;

    std::vector<Hider> hiders_;
};
