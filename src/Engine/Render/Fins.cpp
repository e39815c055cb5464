#include "Engine/Render/Fins.h"

#include <algorithm>
#include <map>

Fins::Fins(const Mesh& mesh) {
    // A vertex split for a crease or a colour keeps its junction and its swell (`Mesh::AddSolid`), which its
    // copies thus share.
    std::map<std::pair<std::array<int, 3>, std::array<float, 3>>, std::uint32_t> cornerAt;
    std::vector<std::uint32_t> cornerOf;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const glm::ivec3 junction = Mesh::JunctionOf(vertex.position);
        const auto [found, isNew] = cornerAt.try_emplace(
            {{junction.x, junction.y, junction.z}, {vertex.swell.x, vertex.swell.y, vertex.swell.z}},
            std::uint32_t(corners_.size()));
        if (isNew) {
            corners_.push_back(vertex.position);
            swells_.push_back(vertex.swell);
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
        Edge& edge = edges_.emplace_back(Edge{ends, {one, other}, {kNone, kNone}});
        for (int side = 0; side < 2; ++side)
            if (edge.faces[side] != kNone)
                for (const std::uint32_t corner : faces_[edge.faces[side]])
                    if (corner != ends[0] && corner != ends[1])
                        edge.beyond[side] = corner;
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
            add(first->ends, open.face, kNone);
        for (const Side& open : std::ranges::subrange(ahead, last))
            add(first->ends, open.face, kNone);
        first = last;
    }
}

void Fins::Find(const Mat4 toClip) {
    // Its loops run over every corner, face and edge of a model that moved, so they read through plain pointers,
    // without the checks of each look-up that the standard library's assertions add.
    onScreen_.resize(corners_.size());
    outward_.resize(corners_.size());
    Vec3* const onScreen = onScreen_.data();
    Vec2* const outward = outward_.data();
    const Vec3* const swells = swells_.data();
    // As the view is orthographic, no corner's place needs dividing.
    const bool flat = KeepsW(toClip);
    for (std::size_t i = 0; const Vec3 corner : corners_) {
        const Vec4 point = toClip * Vec4(corner, 1);
        onScreen[i] = flat ? Vec3(point) : Vec3(point) / point.w;
        outward[i] = Vec2(toClip * Vec4(swells[i], 0));
        ++i;
    }
    // Clockwise on the screen, as the faces drawn are; `kNone` comes first, as one more is the next number.
    towardEye_.resize(faces_.size() + 1);
    std::uint8_t* const towardEye = towardEye_.data();
    towardEye[0] = 0;
    for (std::size_t i = 1; const auto& [one, two, three] : faces_) {
        const Vec2 first = onScreen[two] - onScreen[one];
        const Vec2 second = onScreen[three] - onScreen[one];
        towardEye[i++] = first.x * second.y - first.y * second.x < 0;
    }
    found_.clear();
    for (std::uint32_t i = 0; const Edge& edge : edges_) {
        if (const bool first = towardEye[edge.faces[0] + 1] != 0; first != (towardEye[edge.faces[1] + 1] != 0))
            found_.emplace_back(i, edge.beyond[first ? 1 : 0]);
        ++i;
    }
}

const std::vector<Vec3>& Fins::Triangles(float aspect, float inner, float outer) {
    const Vec2 pixel(1, aspect);
    const Vec3* const onScreen = onScreen_.data();
    const Vec2* const outward = outward_.data();
    const auto pushed = [&](std::uint32_t corner, float width) {
        const Vec2 across = outward[corner] / pixel;
        return onScreen[corner] + Vec3(across / std::max(glm::length(across), 1e-6f) * pixel * width, 0.004f);
    };
    triangles_.clear();
    for (const auto [index, beyond] : found_) {
        const Edge& edge = edges_[index];
        const Vec3 a = pushed(edge.ends[0], outer);
        const Vec3 b = pushed(edge.ends[1], outer);
        std::array<Vec3, 2> within{pushed(edge.ends[0], inner), pushed(edge.ends[1], inner)};
        // On the plane of the face beyond, pushed out: the far side of the mesh lies deeper there.
        if (beyond != kNone) {
            const Vec3 c = pushed(beyond, outer);
            const Vec2 ab = b - a;
            const Vec2 ac = c - a;
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) > 1e-10f)
                for (Vec3& point : within) {
                    const Vec2 at = point - a;
                    const float s = (at.x * ac.y - at.y * ac.x) / area;
                    const float t = (ab.x * at.y - ab.y * at.x) / area;
                    point.z = std::clamp(a.z + s * (b.z - a.z) + t * (c.z - a.z), point.z,
                                         std::max({a.z, b.z, c.z, point.z}));
                }
        }
        triangles_.insert(triangles_.end(), {within[0], within[1], b, within[0], b, a});
    }
    return triangles_;
}
