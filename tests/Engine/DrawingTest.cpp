#include "Engine/Core/Screen.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Fins.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Shapes.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Support/Fixtures.h"

#include <map>

namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

/// A screen of 108 by 192 pixels, where a pixel is ten canvas units or a tenth of a world unit.
struct DrawingTest : EngineTest {
    DrawingTest() {
        Screen::Get().size = {108, 192};
        camera.size = 9.6f;
    }

    /// Two units wide.
    static Object& NewBlock(Vec3 position, Color color) {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddSolid(Shapes::Extrusion({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2, 0, {}), 40);
        Object& block = NewObject("Block").SetPosition(position);
        auto& shown = block.Add<MeshRenderer>(mesh);
        shown.tint = color;
        shown.gloss = 0;
        return block;
    }

    Object& NewPanel(Color color, const Box& box = Box::Fill()) {
        return canvas.Child("Panel", box).Add<Image>(nullptr, color).object();
    }

    Bitmap Draw() {
        application->Step(Playtest::kFrameTime, [this] { renderer.Draw(); });
        return renderer.ReadPicture();
    }

    /// A frame drawn as it comes, what that drew, and the same frame drawn whole: by a renderer that keeps nothing, its
    /// shadow map included, or else by this one drawing every picture whole.
    struct PartAndWhole {
        Renderer::Frame drawn;
        Bitmap part;
        Bitmap whole;
    };
    PartAndWhole DrawPartAndWhole(bool byFresh) {
        PartAndWhole both;
        application->Step(Playtest::kFrameTime, [&] {
            renderer.Draw();
            both.drawn = renderer.LastFrame();
            both.part = renderer.ReadPicture();
            if (byFresh) {
                Renderer fresh(Renderer::Smoothing::Never);
                fresh.Draw();
                both.whole = fresh.ReadPicture();
                return;
            }
            renderer.ReusePictures(false);
            renderer.Draw();
            both.whole = renderer.ReadPicture();
            renderer.ReusePictures(true);
        });
        return both;
    }

    /// The channels that are lit at a pixel, such as "rg".
    std::string HueAt(int x = 54, int y = 96) {
        const Bitmap::Pixel pixel = Draw().At(x, y);
        return std::string(pixel.r > 70 ? "r" : "") + (pixel.g > 70 ? "g" : "") + (pixel.b > 70 ? "b" : "");
    }

    Window window{Window::Kind::Offscreen, {108, 192}};
    Renderer renderer{Renderer::Smoothing::Never};
    Camera& camera = NewObject("Camera").Add<Camera>();
    Object& canvas = NewCanvas("Canvas");
};

} // namespace

TEST_F(DrawingTest, OrderIsFieldThenDisplayThenLiftedModelsWithOutlinesThenPopups) {
    NewBlock({0, 0, 3}, kRed);
    EXPECT_EQ(HueAt(), "r");
    NewPanel(kGreen);
    canvas.Child("Layer").Add<OverlayLayer>();
    EXPECT_EQ(HueAt(), "g");

    Object& lifted = NewBlock({0, 0, 9}, kBlue); // Behind the red one.
    lifted.Add<Overlay>();
    auto& outline = lifted.Add<Outline>();
    outline.color = kRed + kBlue - kBlack;
    outline.width = 60;
    EXPECT_EQ(HueAt(), "b");
    EXPECT_EQ(HueAt(65, 96), "rb");

    Object& popup = NewPanel(kWhite);
    EXPECT_EQ(HueAt(), "rgb");
    EXPECT_EQ(HueAt(65, 96), "rgb");
    NewPanel(kBlack);
    EXPECT_EQ(HueAt(), "");
    popup.BringToFront();
    EXPECT_EQ(HueAt(), "rgb");
}

TEST(FinsTest, FinsKeptCloseRoundTheSilhouetteAndLieOnIt) {
    // A cube, all its edges hard, and a ball in stripes, whose seams split its vertices as creases do.
    Mesh cube;
    cube.AddSolid(Shapes::Extrusion({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2, 0, {}), 40);
    Mesh ball;
    ball.AddSolid(Shapes::Blob(Vec3(2), {1, 1}, {.segments = 12, .rings = 8, .stripes = {kRed, kGreen, kBlue}}), 65);
    for (const auto& [name, mesh] : {std::pair("cube", &cube), {"ball", &ball}})
        for (const Vec3 turn : {Vec3(0), Vec3(20, 35, 0), Vec3(70, 10, 5)}) {
            Fins fins(*mesh);
            const Mat4 toClip = glm::scale(Mat4(1), Vec3(0.2f)) * glm::mat4_cast(Euler(turn));
            const auto onScreen = [&](Vec3 point) { return Vec2(toClip * Vec4(point, 1)); };
            fins.Find(toClip);
            // Each fin two triangles, its side on the edge first.
            const std::vector<Vec3>& triangles = fins.Triangles(1, 0, 0.1f);
            ASSERT_FALSE(triangles.empty()) << name << " turned " << turn.x << " " << turn.y;
            // Of a convex shape, the silhouette is the outline of all that it covers on the screen: every vertex
            // lies on one side of each edge of it, and the edges meet in loops.
            std::map<std::pair<float, float>, int> ends;
            for (std::size_t i = 0; i < triangles.size(); i += 6) {
                const Vec2 a = triangles[i];
                const Vec2 b = triangles[i + 1];
                float least = 0;
                float most = 0;
                for (const Mesh::Vertex& vertex : mesh->vertices) {
                    const Vec2 away = onScreen(vertex.position) - a;
                    const float side = (b.x - a.x) * away.y - (b.y - a.y) * away.x;
                    least = std::min(least, side);
                    most = std::max(most, side);
                }
                EXPECT_TRUE(least > -1e-5f || most < 1e-5f) << name << " turned " << turn.x << " " << turn.y;
                ++ends[{a.x, a.y}];
                ++ends[{b.x, b.y}];
            }
            for (const auto& [end, count] : ends)
                EXPECT_EQ(count, 2) << name << " turned " << turn.x << " " << turn.y << " at " << end.first << " "
                                    << end.second;
        }
}

TEST_F(DrawingTest, SolidSunkIntoAnotherDrawsOnlyTheTrianglesThatCanShowAndKeepsItsFins) {
    // A ball wholly inside a block 4 units wide, then the block, then a ball half sunk into its side; and the same
    // solids meshed each alone and joined, which hides nothing.
    const auto ball = [](Vec3 at) {
        std::vector<Facet> facets = Shapes::Blob(Vec3(2), {1, 1}, {.segments = 12, .rings = 8, .color = kRed});
        for (Facet& facet : facets)
            for (Vec3& corner : facet.corners)
                corner += at;
        return facets;
    };
    auto sunk = std::make_shared<Mesh>();
    auto apart = std::make_shared<Mesh>();
    for (const auto& solid :
         {ball(Vec3(0)), Shapes::Extrusion({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 4, 0, kWhite), ball({2, 0, 0})}) {
        sunk->AddSolid(solid, 40);
        Mesh alone;
        alone.AddSolid(solid, 40);
        apart->Append(alone, Vec3(0));
    }
    ASSERT_EQ(apart->hidden, 0u);
    ASSERT_EQ(sunk->vertices.size(), apart->vertices.size());
    // Hidden are those whose corners all lie within the block by the margin: first those that may show, in their
    // order.
    std::vector<std::uint32_t> shown;
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < apart->indices.size(); i += 3) {
        const bool inside = std::ranges::all_of(std::span(apart->indices).subspan(i, 3), [&](std::uint32_t index) {
            return glm::all(glm::lessThan(glm::abs(apart->vertices[index].position), Vec3(2 - Mesh::kHiddenDepth)));
        });
        if (!inside)
            shown.insert(shown.end(), apart->indices.begin() + std::ptrdiff_t(i),
                         apart->indices.begin() + std::ptrdiff_t(i) + 3);
        hidden += inside ? 3 : 0;
    }
    Mesh one;
    one.AddSolid(ball(Vec3(0)), 40);
    EXPECT_GT(hidden, one.indices.size());
    EXPECT_EQ(sunk->hidden, hidden);
    EXPECT_TRUE(std::ranges::equal(std::span(sunk->indices).first(sunk->ShownCount()), shown));

    // The same fins, from all of its edges.
    Fins sunkFins(*sunk);
    Fins apartFins(*apart);
    for (const Vec3 turn : {Vec3(0), Vec3(20, 35, 0), Vec3(70, 10, 5)}) {
        const Mat4 toClip = glm::scale(Mat4(1), Vec3(0.2f)) * glm::mat4_cast(Euler(turn));
        sunkFins.Find(toClip);
        apartFins.Find(toClip);
        EXPECT_EQ(sunkFins.Triangles(1, 0.01f, 0.05f), apartFins.Triangles(1, 0.01f, 0.05f));
    }

    // Lit, shadowed and outlined as when all are drawn; scaled down to where the depth could no longer tell the
    // hidden ones from the block's faces, all are sent.
    camera.shadowDepth = 8;
    Object& model = NewObject("Model").SetPosition({0.5f, 0, 8}).SetRotation(Euler(20, 35, 0));
    auto& look = model.Add<MeshRenderer>(apart);
    model.Add<Outline>().color = kBlue;
    for (const float scale : {1.f, 0.05f}) {
        model.SetLocalScale(scale);
        look.mesh = apart;
        const Bitmap all = Draw();
        const std::size_t allSent = renderer.LastFrame().modelTriangles;
        look.mesh = sunk;
        EXPECT_EQ(PixelsApart(Draw(), all), 0) << scale;
        EXPECT_EQ(allSent - renderer.LastFrame().modelTriangles, scale == 1 ? hidden / 3 : 0) << scale;
    }
}

TEST_F(DrawingTest, OutlineIsARimOfItsWidthAroundTheModelAndTheNarrowerOfTwoLiesWithin) {
    // A ball in stripes, whose seams split its vertices, over a black field.
    auto mesh = std::make_shared<Mesh>();
    mesh->AddSolid(Shapes::Blob(Vec3(2.4f), {1, 1}, {.segments = 12, .rings = 8, .stripes = {kBlue, kWhite}}), 65);
    Object& lifted = NewObject("Ball").SetPosition({0, 0, 5}).SetRotation(Euler(25, 35, 0));
    lifted.Add<MeshRenderer>(mesh);
    lifted.Add<Overlay>();
    const Bitmap bare = Draw();
    // 8.6 and 4.3 pixels wide.
    auto& rim = lifted.Add<Outline>();
    rim.color = kRed;
    rim.width = 80;
    auto& second = lifted.Add<MeshOutline>();
    second.color = kGreen;
    second.width = 40;
    const Bitmap outlined = Draw();

    std::vector<Vec2> covered;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x)
            if (bare.At(x, y) != bare.At(0, 0))
                covered.emplace_back(x, y);
    ASSERT_GT(covered.size(), 300u);
    std::map<std::string, int> wrong;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x) {
            float apart = 1e9f;
            for (const Vec2 pixel : covered)
                apart = std::min(apart, glm::distance(pixel, Vec2(x, y)));
            const Bitmap::Pixel now = outlined.At(x, y);
            const auto is = [&](Color color) {
                return glm::u8vec3(now) == glm::u8vec3(Vec3(color.r, color.g, color.b) * 255.f);
            };
            // A pixel to spare at each border, for rounding.
            if (apart == 0 && now != bare.At(x, y))
                ++wrong["the model"];
            if (apart >= 1 && apart <= 3.3f && !is(kGreen))
                ++wrong["the narrower rim"];
            if (apart >= 5.3f && apart <= 7.6f && !is(kRed))
                ++wrong["the wider rim"];
            if (apart >= 9.6f && now != bare.At(x, y))
                ++wrong["beyond the rims"];
        }
    EXPECT_EQ(wrong, (std::map<std::string, int>{}));
}

TEST_F(DrawingTest, RenderScaleCoarsensTheFieldButNotTheInterface) {
    NewBlock({0, 5, 5}, kRed).SetRotation(Euler(0, 0, 30));
    NewPanel(kGreen, Box::At(10, -510, 330, 330));
    Bitmap sharp = Draw();
    Screen::Get().renderScale = 0.25f;
    Bitmap coarse = Draw();
    const auto half = std::ssize(sharp.pixels) / 2;
    EXPECT_FALSE(std::equal(sharp.pixels.begin(), sharp.pixels.begin() + half, coarse.pixels.begin()));
    EXPECT_TRUE(std::equal(sharp.pixels.begin() + half, sharp.pixels.end(), coarse.pixels.begin() + half));
    EXPECT_EQ(HueAt(54, 46), "r");
    EXPECT_EQ(HueAt(54, 146), "g");
}

TEST_F(DrawingTest, ClipAreasFillsCutOutsAndGroupsLimitWhatShows) {
    Object& view = canvas.Child("View", Box::At(0, 500, 400, 200));
    view.Add<ClipArea>();
    view.Child("Large", Box::Sized(1000, 1000)).Add<Image>(nullptr, kRed).fillAmount = 0.5f;
    EXPECT_EQ(HueAt(44, 46), "r");
    EXPECT_EQ(HueAt(64, 46), "");
    EXPECT_EQ(HueAt(44, 30), "");

    auto& veil = canvas.Child("Veil", Box::Fill()).Add<CutOut>();
    veil.color = kBlue;
    veil.hole = view;
    EXPECT_EQ(HueAt(44, 46), "r");
    EXPECT_EQ(HueAt(), "b");
    canvas.Add<Group>(0.5f);
    EXPECT_NEAR(Draw().At(54, 96).b, 128, 2);
}

TEST_F(DrawingTest, GraphicThatPaintsWhatItDidUnderAnotherClipOrOnAnotherPageIsDrawnAgainAsIfWhole) {
    /// The same quad from the same place of one of two pages, whichever `page` names: each bitmap is too large to
    /// share a page.
    struct Swatch : Picture {
        Swatch() : Picture("Swatch") {}
        void Paint(Painter& painter, const Rect& area) const override {
            for (Region& each : regions)
                if (!each) {
                    Bitmap bitmap(Pixels(600));
                    std::ranges::fill(bitmap.pixels, &each == &regions[0] ? Bitmap::Pixel{0, 255, 0, 255}
                                                                          : Bitmap::Pixel{0, 0, 255, 255});
                    each = painter.Store(bitmap);
                }
            painter.Quad(area, {regions[std::size_t(page)].page, regions[0].uv});
        }
        int page = 0;
        mutable std::array<Region, 2> regions;
    };
    Object& view = canvas.Child("View", Box::At(0, 500, 400, 200));
    auto& clip = view.Add<ClipArea>();
    view.Child("Large", Box::Sized(1000, 1000)).Add<Image>(nullptr, kRed);
    const auto swatch = std::make_shared<Swatch>();
    canvas.Child("Swatch", Box::At(-250, -500, 300, 300)).Add<Image>(swatch);
    Draw();
    ASSERT_TRUE(swatch->regions[0] && swatch->regions[1]);
    ASSERT_NE(swatch->regions[0].page->serial, swatch->regions[1].page->serial);
    ASSERT_EQ(swatch->regions[0].uv, swatch->regions[1].uv);
    // Their vertices stay as they were: only the clip around one comes and goes, and the other's page changes.
    struct Case {
        bool clipped;
        int page;
    };
    for (const auto [clipped, page] : {Case{false, 0}, Case{true, 0}, Case{true, 1}, Case{false, 1}, Case{true, 0}}) {
        clip.SetEnabled(clipped);
        swatch->page = page;
        const auto [drawn, part, whole] = DrawPartAndWhole(false);
        EXPECT_TRUE(drawn.drawn) << clipped << " on page " << page;
        EXPECT_EQ(PixelsApart(part, whole), 0) << clipped << " on page " << page;
    }
}

TEST_F(DrawingTest, ModelShadesWhatLiesBehindItUnlessItIsLifted) {
    camera.shadowDepth = 9;
    camera.lightDirection = {1, 0, 1};
    NewBlock({0, 0, 10}, kWhite).SetLocalScale({9, 9, 1});
    Object& block = NewBlock({-3, 0, 6}, kRed);
    const int shaded = Draw().At(54, 96).g;
    block.Add<Overlay>();
    EXPECT_GT(Draw().At(54, 96).g, shaded + 20);
}

TEST_F(DrawingTest, WorldSpriteThatTurnsOffTheScreenIsNeitherPaintedNorDrawn) {
    /// Counts the times that it is painted.
    struct CountedImage : Image {
        using Image::Image;
        void Paint(Painter& painter) override {
            ++paints;
            Image::Paint(painter);
        }
        int paints = 0;
    };
    NewBlock({0, 0, 3}, kRed); // So that the field is a picture of its own.
    Object& sails = NewObject("Sails").SetBox(Box::Sized(2, 2));
    auto& image = sails.Add<CountedImage>(nullptr, kGreen);
    // Beyond the right edge, just past where a turn of its corners would reach, and on the screen.
    for (const float x : {40.f, 7.5f, 0.f}) {
        sails.SetPosition({x, 0, 2});
        Draw();
        image.paints = 0;
        int drawn = 0;
        for (int frame = 1; frame <= 10; ++frame) {
            sails.SetRotation(Euler(0, 0, 10.f * float(frame)));
            Draw();
            drawn += renderer.LastFrame().drawn;
        }
        EXPECT_EQ(drawn, x == 0 ? 10 : 0) << x;
        EXPECT_EQ(image.paints, x == 0 ? 10 : 0) << x;
    }
}

TEST_F(DrawingTest, PictureIsPaintedWithinTheOutlineOfWhatShowsOfItAndLooksAsAWholeQuadOfIt) {
    /// A disc and two lone texels, one of them at the edge, on a clear square; painted within its outline or whole.
    struct Stamp : Picture {
        Stamp() : Picture("Stamp"), bitmap(Pixels(120)) {
            for (int y = 0; y < bitmap.size.y; ++y)
                for (int x = 0; x < bitmap.size.x; ++x)
                    if (glm::distance(Vec2(x, y) + 0.5f, Vec2(60)) < 30)
                        bitmap.At(x, y) = {255, 0, 0, 255};
            bitmap.At(100, 15) = Bitmap::Pixel(255);
            bitmap.At(0, 117) = {0, 255, 0, 255};
            outline = bitmap.Outline();
        }
        void Paint(Painter& painter, const Rect& area) const override {
            if (!region)
                region = painter.Store(bitmap);
            painter.Quad(area, region, {}, outlined ? std::span(outline) : std::span<const Vec2>());
        }
        Bitmap bitmap;
        std::vector<Vec2> outline;
        bool outlined = true;
        mutable Region region;
    };
    const auto stamp = std::make_shared<Stamp>();
    ASSERT_GE(stamp->outline.size(), 3u);
    Object& shown = canvas.Child("Stamp").Add<Image>(stamp).object();
    struct Case {
        float side;
        float degrees;
        Vec2 offset;
    };
    // Shrunk and enlarged, so that filtering spreads a texel over many pixels, turned, and between pixels.
    for (const auto [side, degrees, offset] :
         {Case{900, 0, {0, 0}}, Case{900, 45, {3, 7}}, Case{2600, 17, {-4, 2}}, Case{530, 100, {5, 5}}}) {
        shown.SetSize(Vec2(side)).SetAnchoredPosition(offset).SetLocalRotation(Euler(0, 0, degrees));
        stamp->outlined = true;
        const Bitmap within = Draw();
        stamp->outlined = false;
        const Bitmap whole = Draw();
        // The triangles of each interpolate a texel's place a little apart.
        EXPECT_TRUE(SameButForRounding(within, whole)) << side << " turned " << degrees;
    }
    // One that an outline would spare little of has none.
    Bitmap nearlyFull(Pixels(120));
    std::ranges::fill(nearlyFull.pixels, Bitmap::Pixel(255));
    nearlyFull.At(0, 0) = Bitmap::Pixel(0);
    EXPECT_TRUE(nearlyFull.Outline().empty());
}

TEST_F(DrawingTest, ModelThatMovesIsDrawnAgainWhereItAndItsShadowWereAndAreAsIfDrawnWhole) {
    camera.shadowDepth = 9;
    camera.lightDirection = {1, 0, 1};
    NewBlock({0, 0, 10}, kWhite).SetLocalScale({9, 9, 1});
    // Its shadow falls five units to its right, well outside what it covers.
    Object& block = NewBlock({-3, 2, 4}, kRed);
    struct Case {
        Vec3 perFrame;
        bool drawn;
        float renderScale;
    };
    // Three pixels a frame, also in a coarser field, leaps across the light, which take the shadow wholly away from
    // where it fell, and a settling jitter of a twentieth of a pixel, which stays where it was drawn.
    for (const auto [perFrame, drawn, renderScale] : {Case{{0.3f, 0, 0}, true, 1}, Case{{0.3f, 0, 0}, true, 0.45f},
                                                      Case{{0, -1.5f, 0}, true, 1}, Case{{0.005f, 0, 0}, false, 1}}) {
        Screen::Get().renderScale = renderScale;
        block.SetPosition({-3, 2, 4});
        Draw();
        const Vec3 start = block.Position();
        const float unitsPerFrame = glm::length(perFrame);
        for (int frame = 1; frame <= 6; ++frame) {
            block.SetPosition(start + perFrame * float(frame % 2 == 1 || drawn ? frame : 0));
            // A mover is drawn as by one that keeps nothing; a jitter as it was.
            const auto [first, part, whole] = DrawPartAndWhole(drawn);
            EXPECT_FALSE(first.wholeField) << unitsPerFrame << " at " << renderScale << " frame " << frame;
            EXPECT_EQ(first.drawn, drawn) << unitsPerFrame << " at " << renderScale << " frame " << frame;
            EXPECT_EQ(PixelsApart(part, whole), 0) << unitsPerFrame << " at " << renderScale << " frame " << frame;
        }
    }
}

TEST_F(DrawingTest, LiftedBallTurnedAslantIsDrawnAgainWithinItsOutlineNotItsBoundsCorners) {
    // A ball 40 pixels across, turned so that the corners of its bounds reach 8 pixels beyond it on each side,
    // beside a held block that those corners would reach but the ball does not.
    auto mesh = std::make_shared<Mesh>();
    mesh->AddSolid(Shapes::Blob(Vec3(4), {1, 1}, {.segments = 16, .rings = 8, .color = kWhite}), 40);
    Object& ball = NewObject("Ball").SetPosition({-1, 0, 5}).SetRotation(Euler(30, 0, 45));
    ball.Add<MeshRenderer>(mesh).tint = kRed;
    ball.Add<Overlay>();
    NewBlock({2.6f, 0, 5}, kBlue).Add<Overlay>();
    Draw();
    for (int frame = 1; frame <= 4; ++frame) {
        ball.SetPosition({-1, 0.3f * float(frame), 5});
        const auto [drawn, part, whole] = DrawPartAndWhole(true);
        EXPECT_FALSE(drawn.wholeField) << "frame " << frame;
        // The ball alone, whole.
        EXPECT_EQ(drawn.modelTriangles, mesh->indices.size() / 3) << "frame " << frame;
        EXPECT_EQ(PixelsApart(part, whole), 0) << "frame " << frame;
    }
}

TEST_F(DrawingTest, HeldLiftedModelThatLiesWithinWhatIsDrawnAgainIsDrawnThereWhereItIs) {
    // A lifted block 60 pixels wide moving 3 pixels a frame, and a small one in front of it, 10 pixels wide, moving
    // 0.7 pixels a frame, so that it is held where it was drawn every other frame: in the middle of the large one,
    // across its edge, or beside it.
    Object& mover = NewBlock({0, 0, 7}, kRed).SetLocalScale({3, 3, 1});
    mover.Add<Overlay>();
    Object& slow = NewBlock({0, 0, 5}, kBlue).SetLocalScale(Vec3(0.5f));
    slow.Add<Overlay>();
    struct Case {
        float x;
        bool caughtUp; ///< Drawn where it is, as by a renderer that holds nothing, rather than held.
    };
    for (const auto [x, caughtUp] : {Case{0, true}, Case{3, false}, Case{-4.5f, false}}) {
        mover.SetPosition({0, 0, 7});
        slow.SetPosition({x, 0, 5});
        Draw();
        for (int frame = 1; frame <= 5; ++frame) {
            mover.SetPosition({0, 0.3f * float(frame), 7});
            slow.SetPosition({x + 0.07f * float(frame), 0, 5});
            // Always as a whole redraw of the poses recorded, which within the large one's rectangles are where each
            // block is.
            const auto [drawn, part, whole] = DrawPartAndWhole(caughtUp);
            EXPECT_FALSE(drawn.wholeField) << x << " frame " << frame;
            EXPECT_EQ(PixelsApart(part, whole), 0) << x << " frame " << frame;
        }
    }
}

TEST_F(DrawingTest, LiftedModelLooksAsOnTheFieldWhetherItsTrianglesHaveOneColourEachOrBlendThem) {
    // A glossy ball, whose triangles have one colour each, and a sheet whose corners differ, as the ground's do.
    auto ball = std::make_shared<Mesh>();
    ball->AddSolid(Shapes::Blob(Vec3(6), {1, 1}, {.segments = 16, .rings = 8, .color = kWhite}), 40);
    auto sheet = std::make_shared<Mesh>();
    const Vec3 facing = -kForward;
    for (const Vec2 corner : {Vec2(-4, -4), Vec2(-4, 4), Vec2(4, 4), Vec2(4, -4)}) {
        const Color color = corner.x < 0 ? kRed : kBlue;
        sheet->vertices.push_back({Vec3(corner, 0), facing, facing, Vec4(color.r, color.g, color.b, 1) * 255.f});
    }
    sheet->indices = {0, 1, 2, 0, 2, 3};
    for (const auto& mesh : {ball, sheet}) {
        Object& model = NewObject("Model").SetPosition({0.3f, -0.2f, 5}).SetRotation(Euler(20, 10, 0));
        auto& shown = model.Add<MeshRenderer>(mesh);
        shown.gloss = 1;
        const Bitmap onField = Draw();
        model.Add<Overlay>();
        const Bitmap lifted = Draw();
        EXPECT_EQ(PixelsApart(onField, lifted), 0) << (mesh == ball ? "ball" : "sheet");
        EXPECT_GT(PixelsApart(onField, Bitmap(onField.size)), 4000) << (mesh == ball ? "ball" : "sheet");
        model.Destroy();
        Draw();
    }
}
