#pragma once

#include "Engine/Render/Mesh.h"

/// A quad on each edge of a mesh, from the edge outwards along the `swell` of its ends, for drawing an outline where
/// the mesh shows its rim: on the edges of its silhouette, where one of an edge's two faces is turned towards the eye
/// and the other away, or an open edge's face towards it. Neighbouring fins meet where they are pushed out alike.
class Fins {
public:
    struct Vertex {
        Vec3 position;
        Vec3 swell;
        float side; ///< 0 on the edge, 1 pushed out.
    };

    explicit Fins(const Mesh& mesh);

    /// Four for each edge: its two ends, and the second and the first pushed out.
    std::span<const Vertex> Vertices() const { return vertices_; }
    /// The triangles, as indices of `Vertices`, of the fins on the silhouette of the mesh as `toClip` shows it.
    const std::vector<std::uint32_t>& OnSilhouette(const Mat4& toClip);

private:
    static constexpr std::uint32_t kNoFace = ~std::uint32_t(0); ///< Beyond an open edge.

    std::vector<Vertex> vertices_;
    std::vector<Vec3> corners_;                       ///< One for each junction and swell of the mesh's vertices.
    std::vector<std::array<std::uint32_t, 3>> faces_; ///< Of corners, as the mesh's triangles are wound.
    std::vector<std::array<std::uint32_t, 2>> edges_; ///< The faces on its two sides, or `kNoFace`.
    std::vector<Vec2> onScreen_;                      ///< Where the corners are, in clip space.
    std::vector<bool> towardEye_;                     ///< Which faces are turned towards the eye, after `kNoFace`.
    std::vector<std::uint32_t> kept_;
};
