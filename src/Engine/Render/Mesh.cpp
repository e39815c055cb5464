/*
 * Builds triangle meshes out of closed solids and sorts away triangles buried in a convex one.
 * AddSolid turns its facets outward, merges their corners into vertices, then reorders the
 * indices. Indices always lie as those that may show followed by a tail of length hidden; AddSolid
 * and Append both keep that layout, and ShownCount relies on it. hiders_ gathers the convex
 * solids, so a new triangle is tested against earlier ones and an old triangle against each
 * newcomer. HullPoints picks outermost vertices, from which Hull makes a separate mesh, again
 * through AddSolid.
 */
#include "Engine/Render/Mesh.h"

#include <LinearMath/btConvexHullComputer.h>

#include <glm/gtx/hash.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

namespace {

/// Twice as long as the facet's area.
Vec3 AreaNormal(const Facet& facet) {
    return glm::cross(facet.corners[1] - facet.corners[0], facet.corners[2] - facet.corners[0]);
}

void FaceOutward(std::vector<Facet>& facets) {
    // Any center gives a closed shape the same volume; one amid the facets keeps the summed
    // numbers small, and so their rounding.
    Vec3 center(0);
    for (const Facet& facet : facets)
        center += facet.corners[0] / float(facets.size());
    // Adds up to six times the signed volume. It is negative when the normals point inward, and
    // swapping two corners of every facet then turns them all. The facets therefore have to be
    // wound alike beforehand.
    float volume = 0;
    for (const Facet& facet : facets)
        volume += glm::dot(facet.corners[0] - center, AreaNormal(facet));
    if (volume < 0)
        for (Facet& facet : facets)
            std::swap(facet.corners[1], facet.corners[2]);
}

// Normals that face each other cancel to nearly nothing, and normalising that would give NaN, so
// the fallback is used.
Vec3 DirectionOr(Vec3 sum, Vec3 fallback) { return glm::length(sum) > 1e-12f ? glm::normalize(sum) : fallback; }

} // namespace

// Snaps to a grid of 1/4096 of a unit. The clamp keeps the product at 40,960,000 or less, within
// an int. The 0.123 moves the rounding boundary off the half steps: 0.5/4096 scales to 0.5, which
// rounding noise could send either way, but 0.623 goes to 1 steadily.
glm::ivec3 Mesh::JunctionOf(Vec3 position) { return glm::round(glm::clamp(position, -1e4f, 1e4f) * 4096.f + 0.123f); }

void Mesh::AddSolid(std::vector<Facet> facets, float creaseDegrees) {
    // Facets without area have no normal to normalise. Written as a negated comparison, the test
    // also drops facets whose corners are NaN.
    std::erase_if(facets, [](const Facet& facet) { return !(glm::length(AreaNormal(facet)) > 1e-8f); });
    FaceOutward(facets);
    // From here on the indices have three stretches: shown up to shownBefore, hidden up to first,
    // and this solid's new ones after it.
    const std::size_t shownBefore = ShownCount();
    const std::size_t first = indices.size();

    struct Junction {
        std::vector<Vec3> faces;
        std::vector<std::uint32_t> made;
    };
    // Lives for this call only, so vertices are never shared between two solids, even where they
    // touch.
    std::unordered_map<glm::ivec3, Junction> junctions;
    const auto junctionAt = [&](Vec3 point) -> Junction& { return junctions[JunctionOf(point)]; };
    // Weighted by the corner's angle, so that how a quad was split does not show in the shading.
    for (const Facet& facet : facets)
        for (int i = 0; i < 3; ++i) {
            const Vec3 corner = facet.corners[i];
            const float cosine = glm::dot(glm::normalize(facet.corners[(i + 1) % 3] - corner),
                                          glm::normalize(facet.corners[(i + 2) % 3] - corner));
            // The upper limit keeps the angle at about 0.014 or more. A sliver's weight of 0 would
            // leave a zero vector, which the crease test below normalises.
            const float angle = std::acos(glm::clamp(cosine, -1.f, 0.9999f));
            junctionAt(corner).faces.push_back(glm::normalize(AreaNormal(facet)) * angle);
        }

    // At 0 degrees the cosine is 1, and rounding may make even a facet's own normal miss it. The
    // sum then stays zero and DirectionOr falls back to that normal, which gives flat faces.
    const float creaseCosine = std::cos(glm::radians(creaseDegrees));
    for (const Facet& facet : facets) {
        const Vec3 own = glm::normalize(AreaNormal(facet));
        const Color& c = facet.color;
        // Adding a half makes the cut to a byte round: 0.5 becomes 128, and 1 becomes 255.5, cut
        // to 255.
        const glm::u8vec4 color = Vec4(c.r, c.g, c.b, c.a) * 255.f + 0.5f;
        for (const Vec3 corner : facet.corners) {
            Junction& junction = junctionAt(corner);
            Vec3 smooth(0);
            Vec3 all(0);
            for (const Vec3 face : junction.faces) {
                all += face;
                if (glm::dot(glm::normalize(face), own) >= creaseCosine)
                    smooth += face;
            }
            const Vertex vertex{corner, DirectionOr(smooth, own), DirectionOr(all, own), color};
            // A vertex is reused when its colour matches and its normal lies within about 6
            // degrees; otherwise the crease or colour edge gets a vertex of its own at the same
            // place.
            const auto same = std::ranges::find_if(junction.made, [&](std::uint32_t index) {
                return vertices[index].color == color && glm::dot(vertices[index].normal, vertex.normal) > 0.995f;
            });
            if (same != junction.made.end()) {
                indices.push_back(*same);
            } else {
                // The size before the push is the index that the vertex is about to get, so this
                // line has to precede it.
                indices.push_back(junction.made.emplace_back(vertices.size()));
                vertices.push_back(vertex);
            }
        }
    }

    // Those that show keep their order, before all that are hidden.
    const std::size_t earlierHiders = hiders_.size();
    // Counted before this call, earlierHiders leaves the new solid out when its own triangles are
    // tested. When it is no hider, the check of hides below also keeps back() from being called on
    // a list that may be empty.
    const bool hides = AddHider(facets);
    std::vector<std::uint32_t> shown;
    std::vector<std::uint32_t> hiddenNow;
    const auto place = [&](std::size_t triangle, bool inside) {
        auto& into = inside ? hiddenNow : shown;
        into.insert(into.end(), indices.begin() + std::ptrdiff_t(triangle),
                    indices.begin() + std::ptrdiff_t(triangle) + 3);
    };
    for (std::size_t triangle = 0; triangle < shownBefore; triangle += 3)
        place(triangle, hides && Inside(hiders_.back(), triangle));
    for (std::size_t triangle = first; triangle + 2 < indices.size(); triangle += 3)
        place(triangle, std::ranges::any_of(std::span(hiders_).first(earlierHiders),
                                            [&](const Hider& hider) { return Inside(hider, triangle); }));
    // With 12 shown, 6 hidden and 12 new indices, where the new solid buries one old triangle,
    // this gives 9 + 12 shown, then 6 + 3 hidden, and hidden becomes 9.
    shown.insert(shown.end(), indices.begin() + std::ptrdiff_t(shownBefore), indices.begin() + std::ptrdiff_t(first));
    shown.insert(shown.end(), hiddenNow.begin(), hiddenNow.end());
    hidden += hiddenNow.size();
    indices = std::move(shown);
}

bool Mesh::AddHider(const std::vector<Facet>& facets) {
    // Closed: each edge between two junctions is gone along once each way by the faces that meet there.
    std::vector<std::pair<glm::ivec3, glm::ivec3>> edges;
    std::vector<Vec3> corners;
    for (const Facet& facet : facets)
        for (int i = 0; i < 3; ++i) {
            corners.push_back(facet.corners[i]);
            const glm::ivec3 from = JunctionOf(facet.corners[i]);
            const glm::ivec3 to = JunctionOf(facet.corners[(i + 1) % 3]);
            // An edge shorter than the grid joins a junction to itself and borders nothing.
            if (from != to)
                edges.emplace_back(from, to);
        }
    const auto order = [](const std::pair<glm::ivec3, glm::ivec3>& a, const std::pair<glm::ivec3, glm::ivec3>& b) {
        return std::tie(a.first.x, a.first.y, a.first.z, a.second.x, a.second.y, a.second.z) <
               std::tie(b.first.x, b.first.y, b.first.z, b.second.x, b.second.y, b.second.z);
    };
    std::ranges::sort(edges, order);
    // An edge without its reverse borders a hole. The search needs the same order as the sort.
    for (const auto& [from, to] : edges)
        if (!std::ranges::binary_search(edges, std::pair(to, from), order))
            return false;
    const auto byPlace = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    // Sorting brings equal corners together for unique. Each place then counts once in the center,
    // however many facets meet there.
    std::ranges::sort(corners, byPlace);
    const auto repeated = std::ranges::unique(corners);
    corners.erase(repeated.begin(), repeated.end());
    // Convex: no corner lies beyond a face's plane.
    Hider hider{.planes = {}, .center = Vec3(0), .radius = 0};
    for (const Facet& facet : facets) {
        const Vec3 normal = glm::normalize(AreaNormal(facet));
        // A point is behind the plane where its dot product with the normal is less than w. For a
        // top face at y 0.5, a corner at 0.494 lies 0.006 deep and counts as hidden, while one at
        // 0.496 does not.
        const Vec4 plane(normal, glm::dot(normal, facet.corners[0]));
        if (std::ranges::any_of(corners, [&](Vec3 corner) { return glm::dot(normal, corner) - plane.w > 1e-4f; }))
            return false;
        hider.planes.push_back(plane);
    }
    // Without facets both tests above pass, having nothing to check.
    if (corners.empty())
        return false;
    for (const Vec3 corner : corners)
        hider.center += corner / float(corners.size());
    for (const Vec3 corner : corners)
        hider.radius = std::max(hider.radius, glm::distance(corner, hider.center));
    hiders_.push_back(std::move(hider));
    return true;
}

bool Mesh::Inside(const Hider& hider, std::size_t first) const {
    for (std::size_t i = first; i < first + 3; ++i) {
        const Vec3 corner = vertices[indices[i]].position;
        // A cheap way out before the planes: whatever lies inside the solid also lies inside its
        // ball.
        if (glm::distance(corner, hider.center) >= hider.radius)
            return false;
        for (const Vec4 plane : hider.planes)
            if (glm::dot(Vec3(plane), corner) - plane.w > -kHiddenDepth)
                return false;
    }
    return true;
}

void Mesh::Append(const Mesh& other, Vec3 offset) {
    std::vector<std::uint32_t> added;
    // Shifted by the vertex count as it is before other's vertices arrive below. The other mesh
    // must not be this one, whose vectors grow while other's are read.
    for (const std::uint32_t index : other.indices)
        added.push_back(index + std::uint32_t(vertices.size()));
    const auto otherShown = added.begin() + std::ptrdiff_t(other.ShownCount());
    // ShownCount depends on hidden, which is therefore raised only after this insertion point was
    // taken. Moving 6 shown and 3 hidden together with 3 and 3 gives 9 and 6.
    indices.insert(indices.begin() + std::ptrdiff_t(ShownCount()), added.begin(), otherShown);
    indices.insert(indices.end(), otherShown, added.end());
    hidden += other.hidden;
    for (const Vertex& vertex : other.vertices)
        vertices.emplace_back(vertex).position += offset;
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty())
        return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The center and half the size: from -1 to 3 gives center 1 and extent 2.
    return {(min + max) / 2.f, (max - min) / 2.f};
}

std::shared_ptr<Mesh> Mesh::Hull() const {
    const std::vector<Vec3> points = HullPoints();
    btConvexHullComputer hull;
    // HullPoints returns at least one point, so taking the address of the first is valid.
    hull.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
    std::vector<Facet> facets;
    for (int i = 0; i < hull.faces.size(); ++i) {
        // A face with 5 edges gives 3 triangles, as the fan stops before the edge that leads back
        // to the first.
        const auto* first = &hull.edges[hull.faces[i]];
        const auto corner = [&](const btConvexHullComputer::Edge* edge) {
            const btVector3& point = hull.vertices[edge->getTargetVertex()];
            return Vec3(point.x(), point.y(), point.z());
        };
        // A fan around the face's first corner.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getNextEdgeOfFace() != first;
             edge = edge->getNextEdgeOfFace())
            facets.push_back({{corner(first), corner(edge), corner(edge->getNextEdgeOfFace())}, kWhite});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->AddSolid(std::move(facets), 0);
    return mesh;
}

std::vector<Vec3> Mesh::HullPoints() const {
    if (vertices.empty())
        return {Vec3(0)};
    // The farthest vertex in each of these directions, which spiral evenly over a sphere.
    constexpr int kDirections = 40;
    // The floor avoids dividing by zero for a flat mesh. Dividing by the extents chooses points as
    // if the bounds were a cube, so that a long, thin mesh is covered on its short sides too.
    const Vec3 extents = glm::max(LocalBounds().extents, 0.01f);
    std::vector<Vec3> points;
    for (int i = 0; i < kDirections; ++i) {
        // Runs from 0.975 down to -0.975, half a step short of each pole, while each turn adds
        // about 137.5 degrees.
        const float y = 1 - 2 * (float(i) + 0.5f) / kDirections;
        const float turn = float(i) * kPi * (3 - std::sqrt(5.f));
        const float radius = std::sqrt(1 - y * y);
        const Vec3 direction = Vec3(radius * std::cos(turn), y, radius * std::sin(turn)) / extents;
        const Vec3 farthest =
            std::ranges::max(vertices, {}, [&](const Vertex& v) { return glm::dot(v.position, direction); }).position;
        // Many directions can share a farthest vertex: a plain box yields at most 8 points from
        // the 40.
        if (std::ranges::find(points, farthest) == points.end())
            points.push_back(farthest);
    }
    return points;
}
