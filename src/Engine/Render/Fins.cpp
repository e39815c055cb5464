#include "Engine/Render/Fins.h"

#include <algorithm>
#include <map>

Fins::Fins(const Mesh& mesh) {
    // A vertex split for a crease or a colour keeps its junction and its swell (`Mesh::AddSolid`), which its
    // copies thus share.
    std::map<std::pair<std::array<int, 3>, std::array<float, 3>>, std::uint32_t> cornerAt;
    std::vector<Vec3> swells;
    std::vector<std::uint32_t> cornerOf;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const glm::ivec3 junction = Mesh::JunctionOf(vertex.position);
        const auto [found, isNew] = cornerAt.try_emplace(
            {{junction.x, junction.y, junction.z}, {vertex.swell.x, vertex.swell.y, vertex.swell.z}},
            std::uint32_t(corners_.size()));
        if (isNew) {
            corners_.push_back(vertex.position);
            swells.push_back(vertex.swell);
        }
        cornerOf.push_back(found->second);
    }
    // Each face's edges, by their ends in order, and whether the face goes along them from the first to the second.
    struct Side {
        std::array<std::uint32_t, 2> ends;
        bool forward;
        std::uint32_t face;
        auto operator<=>(const Side&) const = default;
    };
    std::vector<Side> sides;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array<std::uint32_t, 3> face{cornerOf[mesh.indices[i]], cornerOf[mesh.indices[i + 1]],
                                                cornerOf[mesh.indices[i + 2]]};
        for (int j = 0; j < 3; ++j) {
            const std::uint32_t from = face[j];
            const std::uint32_t to = face[(j + 1) % 3];
            if (from != to)
                sides.push_back({{std::min(from, to), std::max(from, to)}, from < to, std::uint32_t(faces_.size())});
        }
        faces_.push_back(face);
    }
    std::ranges::sort(sides);
    // On a closed surface each edge is gone along once each way; where more faces meet, they pair up so, and each
    // one left over has an open edge.
    const auto add = [&](std::array<std::uint32_t, 2> ends, std::uint32_t one, std::uint32_t other) {
        edges_.push_back({one, other});
        for (const auto [end, side] : {std::pair(0, 0.f), {1, 0.f}, {1, 1.f}, {0, 1.f}})
            vertices_.push_back({corners_[ends[end]], swells[ends[end]], side});
    };
    for (auto first = sides.begin(); first != sides.end();) {
        const auto last =
            std::ranges::find_if(first, sides.end(), [&](const Side& side) { return side.ends != first->ends; });
        const auto forward = std::ranges::find_if(first, last, &Side::forward);
        auto behind = first;
        auto ahead = forward;
        for (; behind != forward && ahead != last; ++behind, ++ahead)
            add(first->ends, ahead->face, behind->face);
        for (const Side& open : std::ranges::subrange(behind, forward))
            add(first->ends, open.face, kNoFace);
        for (const Side& open : std::ranges::subrange(ahead, last))
            add(first->ends, open.face, kNoFace);
        first = last;
    }
}

const std::vector<std::uint32_t>& Fins::OnSilhouette(const Mat4& toClip) {
    onScreen_.clear();
    for (const Vec3 corner : corners_) {
        const Vec4 point = toClip * Vec4(corner, 1);
        onScreen_.emplace_back(Vec2(point) / point.w);
    }
    // Clockwise on the screen, as the faces drawn are; `kNoFace` comes first, as one more is the next number.
    towardEye_.assign(1, false);
    for (const auto& face : faces_) {
        const Vec2 first = onScreen_[face[1]] - onScreen_[face[0]];
        const Vec2 second = onScreen_[face[2]] - onScreen_[face[0]];
        towardEye_.push_back(first.x * second.y - first.y * second.x < 0);
    }
    kept_.clear();
    for (std::uint32_t edge = 0; edge < edges_.size(); ++edge)
        if (towardEye_[edges_[edge][0] + 1] != towardEye_[edges_[edge][1] + 1]) {
            const std::uint32_t quad = edge * 4;
            kept_.insert(kept_.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        }
    return kept_;
}
