#pragma once

#include "Engine/Render/Mesh.h"

/// A quad on each edge of a mesh, from the edge outwards along the `swell` of its ends, for drawing an outline where
/// the mesh shows its rim: on the edges of its silhouette, where one of an edge's two faces is turned towards the eye
/// and the other away, or an open edge's face towards it. Neighbouring fins meet where they are pushed out alike.
class Fins {
public:
    explicit Fins(const Mesh& mesh);

    /// Finds the fins on the silhouette of the mesh as `toClip` (orthographic) shows it.
    /// It takes a copy of `toClip`, which the stores to its own lists cannot touch, so that it stays in registers.
    void Find(Mat4 toClip);
    /// The triangles of those found, in clip space: each fin's side on its edge pushed out by `inner` and its other
    /// side by `outer`, in clip space across and as many pixels upwards on a screen `aspect` times as wide as high.
    /// They lie a little deeper than the mesh, and the side on the edge as deep as the face
    /// beyond the edge, pushed out by `outer`, would lie there: as the far side of the mesh swollen so would.
    const std::vector<Vec3>& Triangles(float aspect, float inner, float outer);

private:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    struct Edge {
        std::array<std::uint32_t, 2> ends;
        std::array<std::uint32_t, 2> faces;  ///< On its two sides, or `kNone` beyond an open edge.
        std::array<std::uint32_t, 2> beyond; ///< The third corner of each face, or `kNone` where there is none.
    };

    std::vector<Vec3> corners_; ///< One for each junction and swell of the mesh's vertices.
    std::vector<Vec3> swells_;
    std::vector<std::array<std::uint32_t, 3>> faces_; ///< Of corners, as the mesh's triangles are wound.
    std::vector<Edge> edges_;
    std::vector<Vec3> onScreen_;          ///< Where the corners are, in clip space.
    std::vector<Vec2> outward_;           ///< Their swells in clip space.
    std::vector<std::uint8_t> towardEye_; ///< Which faces are turned towards the eye, after `kNone`.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found_; ///< Edges, and the corner beyond on the far side.
    std::vector<Vec3> triangles_;
};
