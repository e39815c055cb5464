#include "Engine/Render/Reaching.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;

constexpr Vec2 kScreen{100, 100};

/// A corner at `pixel` from the top left of `kScreen`, in clip space.
Vec3 At(Vec2 pixel) { return {pixel.x / kScreen.x * 2 - 1, 1 - pixel.y / kScreen.y * 2, 0}; }

} // namespace

TEST(ReachingTest, KeepsWhatMayFaceTheEyeAndSendsWhatReachesIntoARectangleInOrder) {
    // Turning positive with rows downwards faces the eye, as the faces drawn turn clockwise as the rasteriser
    // counts.
    struct Triangle {
        const char* what;
        std::array<Vec2, 3> corners;
        bool facing;      ///< Whether it is kept.
        bool reachesInto; ///< Whether it reaches into the rectangle from (30, 30) to (70, 70).
    };
    const std::vector<Triangle> triangles{
        {"facing, within", {{{40, 40}, {50, 40}, {40, 50}}}, true, true},
        {"turned away, within", {{{40, 40}, {40, 50}, {50, 40}}}, false, false},
        {"turned away but nearly edge on", {{{40, 60}, {55, 60.02f}, {70, 60}}}, true, true},
        {"facing, beyond", {{{80, 80}, {90, 80}, {80, 90}}}, true, false},
        {"facing, ending half a pixel short of it", {{{10, 40}, {29.5f, 40}, {10, 50}}}, true, true},
        {"facing, ending three pixels short of it", {{{10, 40}, {27, 40}, {10, 50}}}, true, false},
        {"facing, wider than it", {{{0, 20}, {100, 20}, {0, 80}}}, true, true},
    };
    Mesh mesh;
    for (const Triangle& each : triangles)
        for (const Vec2 corner : each.corners) {
            mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
            mesh.vertices.push_back({.position = At(corner), .normal = {}, .swell = {}, .color = {}});
        }
    std::vector<std::uint32_t> kept;
    std::vector<std::uint32_t> within;
    std::vector<std::uint32_t> all;
    for (std::uint32_t i = 0; i < triangles.size(); ++i) {
        if (triangles[i].facing)
            kept.push_back(3 * i);
        if (triangles[i].reachesInto)
            within.push_back(3 * i);
        all.push_back(3 * i);
    }
    Reaching reaching;
    reaching.Facing(mesh, mesh.indices.size(), Mat4(1), kScreen);
    EXPECT_EQ(reaching.Given(), triangles.size());
    EXPECT_THAT(reaching.Within(kEverywhere), ElementsAreArray(kept));
    EXPECT_THAT(reaching.Within({Vec2(30), Vec2(70)}), ElementsAreArray(within));
    EXPECT_TRUE(reaching.Within({Vec2(94), Vec2(99)}).empty());

    // Seen from either side, as fins are, the one turned away is kept too.
    std::vector<Vec3> corners;
    for (const Mesh::Vertex& vertex : mesh.vertices)
        corners.push_back(vertex.position);
    reaching.All(corners, kScreen);
    EXPECT_THAT(reaching.Within(kEverywhere), ElementsAreArray(all));
    within.insert(within.begin() + 1, 3);
    EXPECT_THAT(reaching.Within({Vec2(30), Vec2(70)}), ElementsAreArray(within));

    // A corner at or behind the eye may be clipped into anything on the screen.
    Mat4 toClip(1);
    toClip[3][3] = -1;
    reaching.Facing(mesh, mesh.indices.size(), toClip, kScreen);
    EXPECT_THAT(reaching.Within({Vec2(94), Vec2(99)}), ElementsAreArray(all));
}
