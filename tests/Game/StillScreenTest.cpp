#include "Content/Kit/Palette.h"
#include "Content/Kit/Widgets.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/RestWatch.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosterListener.h"
#include "Playtest/LevelView.h"
#include "Support/LevelFixture.h"

namespace {

/// The game drawn every frame, as in its window, where a picture is drawn again only where it changed.
class StillScreenTest : public LevelTest {
protected:
    /// Rasterises whatever a frame needs, so that the second drawing of a frame has nothing left to add. On a
    /// surface, it draws straight on that of a window larger than the screen, with the picture in the middle.
    void Open(bool onSurface = false) {
        window.emplace(Window::Kind::Offscreen, Screen::Get().size + (onSurface ? Pixels(60, 40) : Pixels(0)));
        renderer.emplace(Renderer::Smoothing::Never);
        rest = {};
        surface.reset();
        if (onSurface)
            surface = window->CurrentViewport().surface;
    }

    /// As the window does, which shows a picture drawn on one of its own. A surface that keeps no pictures is
    /// handed over holding anything but the last one.
    void DrawOnce() {
        if (!surface)
            return void(renderer->Draw());
        renderer->ShowOn(
            {.size = *surface, .keepsPictures = keepsPictures, .hasDepth = window->HasDepth(), .showsLast = true});
        if (!renderer->Draw())
            return;
        if (!keepsPictures) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glDisable(GL_SCISSOR_TEST);
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        renderer->Present();
    }

    /// What the window shows of the picture, wherever that was drawn.
    Bitmap Shown() {
        if (!surface)
            return renderer->ReadPicture();
        const Pixels size = Screen::Get().size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return Gl::ReadPixels((*surface - size) / 2, size);
    }

    /// Plays and draws `seconds`, and counts the frames that drew the field again, and those that drew anything.
    /// The `rest` watch follows every frame.
    std::pair<int, int> Draw(double seconds) {
        std::pair<int, int> counts;
        for (long frame = std::lround(seconds / Playtest::kFrameTime); frame > 0; --frame) {
            Application::Get().Step(Playtest::kFrameTime, [&] { DrawOnce(); });
            rest.Frame(Playtest::kFrameTime, renderer->LastFrame());
            counts.first += renderer->LastFrame().wholeField;
            counts.second += renderer->LastFrame().drawn;
        }
        return counts;
    }

    /// Plays and draws until the `rest` watch says the screen is at rest, `limit` seconds at most.
    bool Settle(double limit) {
        for (double played = 0; played < limit && !rest.AtRest(); played += 0.1)
            Draw(0.1);
        return rest.AtRest();
    }

    /// Plays one frame that is drawn as it comes, then whole, and counts the pixels that differ, and on a surface
    /// the corners of the bars around the picture that are not black. Once the whole picture is the one to follow,
    /// it draws in part again. On a surface, blending rounds a level apart from a kept backdrop's own picture, under
    /// which what is drawn in part may lie, at a few edges.
    int PixelsOffTheWhole() {
        Bitmap reused;
        Bitmap whole;
        Application::Get().Step(Playtest::kFrameTime, [&] {
            DrawOnce();
            reused = Shown();
            renderer->ReusePictures(false);
            DrawOnce();
            whole = renderer->ReadPicture();
            renderer->ReusePictures(true);
        });
        int count = 0;
        int levelOff = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            const glm::ivec4 step = glm::abs(glm::ivec4(reused.pixels[i]) - glm::ivec4(whole.pixels[i]));
            const int most = std::max({step.r, step.g, step.b, step.a});
            levelOff += most == 1;
            count += most > (surface ? 1 : 0);
        }
        if (levelOff > int(whole.pixels.size()) / 1000)
            count += levelOff;
        return count + (surface ? LitBarCorners() : 0);
    }

    int LitBarCorners() const {
        const Pixels bar = (*surface - Screen::Get().size) / 2;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        int count = 0;
        for (const Pixels corner : {Pixels(0), *surface - 1 - bar / 2, Pixels(bar.x / 2, surface->y - 1)}) {
            glm::u8vec4 pixel;
            glReadPixels(corner.x, corner.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
            count += glm::u8vec3(pixel) != glm::u8vec3(0);
        }
        return count;
    }

    void EnterRestingLevel(bool onSurface = false) {
        Boot(R"({"Level": 40})");
        EnterLevel(Level({{"Duck", 30}}, {{"Apple", 30}, {"Donut", 30}, {"Camera", 30}}), 6);
        Open(onSurface);
        Draw(1);
    }

    /// A level where a fish and a chicken, which never stand still, are on the field.
    void EnterLevelWithCreatures(bool onSurface) {
        Boot(R"({"Level": 40})");
        LevelDataItem level = Level({{"Duck", 30}}, {{"Apple", 30}, {"Donut", 30}, {"Camera", 30}});
        level.floorBoosters = {{12, 1}, {15, 1}};
        EnterLevel(level, 0);
        FindFirst<GroundBoosterListener>()->SpawnRandomObject(2);
        game->Wait(6);
        Open(onSurface);
    }

    /// Enters the resting level, and returns one of the objects on its field.
    const Object& EnterRestingLevelForItsModel(bool onSurface) {
        EnterRestingLevel(onSurface);
        const auto items = FindAll<ObjectForMatch>();
        if (items.empty())
            throw std::runtime_error("The level has no objects");
        return items.front()->object();
    }

    /// A copy of `model` at `position`, lifted over the interface and outlined.
    static Object& Lift(const Object& model, Vec3 position) {
        Object& lifted = NewObject("Lifted").SetPosition(position).SetRotation(model.Rotation());
        lifted.Add<Overlay>();
        lifted.Add<MeshRenderer>(model.Get<MeshRenderer>()->mesh);
        lifted.Add<Outline>().width = 5;
        return lifted;
    }

    /// The wheel turns over a kept backdrop of the sky and the city, while clouds and birds cross the sky.
    void CheckMenu(bool onSurface) {
        Boot(R"({"Level": 10})");
        Open(onSurface);
        Draw(4);
        const auto [whole, drawn] = Draw(1);
        EXPECT_EQ(whole, 0);
        EXPECT_EQ(drawn, 60);
        EXPECT_GT(renderer->LastFrame().overBackdrop, 0);
        EXPECT_EQ(PixelsOffTheWhole(), 0);
        for (int check = 0; check < 8; ++check) {
            Draw(0.4);
            EXPECT_EQ(PixelsOffTheWhole(), 0) << "check " << check;
        }
    }

    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<Pixels> surface;
    RestWatch rest;
    bool keepsPictures = true;
};

} // namespace

TEST_F(StillScreenTest, RestingLevelKeepsItsFieldAndLooksAsIfDrawnWhole) {
    for (const bool onSurface : {false, true}) {
        SCOPED_TRACE(onSurface ? "on a surface" : "on a picture of its own");
        EnterRestingLevel(onSurface);
        // The clock's bar shrinks on every frame, by a whole pixel only now and then.
        const auto [whole, drawn] = Draw(2);
        EXPECT_EQ(whole, 0);
        EXPECT_GT(drawn, 0);
        EXPECT_LT(drawn, 20);
        EXPECT_EQ(PixelsOffTheWhole(), 0);

        // A tap lifts an object into the bar, over the interface, and the pile settles again, drawn where it moves.
        const auto field = LevelView::Field();
        ASSERT_FALSE(field.empty());
        game->Tap(field.front().point);
        for (int check = 0; check < 6; ++check) {
            EXPECT_GT(Draw(0.1).second, 0) << "check " << check;
            EXPECT_EQ(PixelsOffTheWhole(), 0) << "check " << check;
        }
        Draw(5);
        EXPECT_EQ(Draw(1).first, 0);
        EXPECT_EQ(PixelsOffTheWhole(), 0);

        // A popup over a kept field, as it opens and once it is open.
        Play("press OpenLeavePopup");
        for (int check = 0; check < 4; ++check) {
            Draw(0.15);
            EXPECT_EQ(PixelsOffTheWhole(), 0) << "check " << check;
        }
    }
}

TEST_F(StillScreenTest, PlaytestPictureOfAScreenAtRestIsTheSameWhetherOrNotTheFramesBeforeWereDrawn) {
    // The pile falls and settles while nothing is drawn, as between a playtest's pictures.
    Boot(R"({"Level": 40})");
    EnterLevel(Level({{"Duck", 30}}, {{"Apple", 30}, {"Donut", 30}, {"Camera", 30}}), 6);
    const Bitmap first = game->Picture();
    const Bitmap second = game->Picture();
    ASSERT_EQ(first.size, second.size);
    EXPECT_EQ(PixelsApart(first, second), 0);
}

TEST_F(StillScreenTest, CreaturesAtRestDrawOnlyWhereTheyMoveAndLookAsIfDrawnWhole) {
    for (const bool onSurface : {false, true}) {
        SCOPED_TRACE(onSurface ? "on a surface" : "on a picture of its own");
        EnterLevelWithCreatures(onSurface);
        Draw(1);
        // They never stand still, and yet the screen is at rest: hopping, they are drawn again in every frame, and
        // standing, only in the frames in which a part's move shows.
        for (int check = 0; check < 8; ++check) {
            const auto [whole, drawn] = Draw(0.25);
            EXPECT_EQ(whole, 0) << "check " << check;
            EXPECT_GT(drawn, 0) << "check " << check;
            EXPECT_TRUE(rest.AtRest()) << "check " << check;
            EXPECT_EQ(PixelsOffTheWhole(), 0) << "check " << check;
        }
    }
}

TEST_F(StillScreenTest, ScreenIsAtRestOnlyWhileThePileSleeps) {
    Boot(R"({"Level": 40})");
    EnterLevel(Level({{"Duck", 30}}, {{"Apple", 30}, {"Donut", 30}, {"Camera", 30}}), 0);
    Open();
    // The pile falls in, which the frames draw whole.
    Draw(RestWatch::kQuietSeconds);
    EXPECT_FALSE(Physics::Asleep());
    EXPECT_FALSE(rest.AtRest());
    ASSERT_TRUE(Settle(20));
    EXPECT_TRUE(Physics::Asleep());

    // A body that falls out of sight onto a floor of its own costs its physics: no rest until it sleeps.
    const Vec3 away(200, 0, 0);
    NewObject("Floor").SetPosition(away).Add<Collider>(Collider::Cuboid{{10, 1, 10}});
    Object& faller = NewObject("Faller").SetPosition(away + kUp * 4.f);
    faller.Add<RigidBody>();
    faller.Add<Collider>(Collider::Cuboid{});
    for (int check = 0; check < 3; ++check) {
        EXPECT_EQ(Draw(0.2).first, 0) << "check " << check;
        EXPECT_FALSE(rest.AtRest()) << "check " << check;
    }
    EXPECT_TRUE(Settle(10));
}

TEST_F(StillScreenTest, FieldModelThatMovesIsDrawnAgainWhereItMovesAndLooksAsIfDrawnWhole) {
    EnterRestingLevel();
    // A copy of the object nearest the camera, a little behind it and beside it, sways to and fro over the pile.
    auto items = FindAll<ObjectForMatch>();
    std::erase_if(items, [](const auto& item) { return item->myData.PlacedIndex != ObjectForMatch::kOnField; });
    ASSERT_FALSE(items.empty());
    const Quat eye = Camera::Main()->object().Rotation();
    const Vec3 right = eye * kRight;
    const Vec3 forward = eye * kForward;
    const auto depth = [&](const ObjectForMatch& item) { return glm::dot(item.object().Position(), forward); };
    ObjectForMatch& front = *std::ranges::min(items, {}, [&](const auto& item) { return depth(*item); });
    MeshRenderer& frontLook = *front.object().Get<MeshRenderer>();
    Object& mover = NewObject("Mover");
    mover.Add<MeshRenderer>(frontLook.mesh);
    const Vec3 start = front.object().Position() + right * 0.5f + forward * 0.4f;

    // What shows of it, and of it without the one in front: only a part of it is in sight.
    const auto shown = [&] {
        const auto& models = DrawList::Collect().models;
        const auto place =
            std::ranges::find(models, mover.Get<MeshRenderer>().Get(), [](const auto& entry) { return entry.item; });
        return std::ranges::count(renderer->IdentifyModels(), std::uint32_t(place - models.begin() + 1));
    };
    mover.SetPosition(start).SetRotation(front.object().Rotation());
    Draw(Playtest::kFrameTime);
    const auto inFront = shown();
    frontLook.SetEnabled(false);
    const auto alone = shown();
    frontLook.SetEnabled(true);
    EXPECT_GT(inFront, 0);
    EXPECT_GT(alone, inFront + 50);

    for (int frame = 1; frame <= 24; ++frame) {
        mover.SetPosition(start + right * (0.06f * float(frame % 12 < 6 ? frame % 12 : 12 - frame % 12)));
        const auto [whole, drawn] = Draw(Playtest::kFrameTime);
        EXPECT_EQ(whole, 0) << "frame " << frame;
        EXPECT_EQ(drawn, 1) << "frame " << frame;
        EXPECT_EQ(PixelsOffTheWhole(), 0) << "frame " << frame;
    }
}

TEST_F(StillScreenTest, MenuLooksAsIfDrawnWholeFromItsFirstFrame) {
    // As it comes in, its pictures are scaled and fade in, and the offers' characters start to breathe.
    Boot(R"({"Level": 10})");
    Open();
    for (int frame = 0; frame < 90; ++frame)
        EXPECT_EQ(PixelsOffTheWhole(), 0) << "frame " << frame;
}

TEST_F(StillScreenTest, PausedLevelDrawsNothing) {
    EnterRestingLevel();
    Play("press OpenLeavePopup");
    Draw(3);
    // The popup stops the clock, and nothing else moves.
    EXPECT_EQ(Draw(1), std::pair(0, 0));
    EXPECT_EQ(PixelsOffTheWhole(), 0);
}

TEST_F(StillScreenTest, MenuDrawsWhatMovesAndLooksAsIfDrawnWhole) { CheckMenu(false); }

TEST_F(StillScreenTest, MenuDrawnOnASurfaceLooksAsIfDrawnWhole) {
    CheckMenu(true);
    // A surface that no longer shows the picture, as after the window was covered, is drawn on whole.
    renderer->ShowOn({.size = *surface, .keepsPictures = true, .showsLast = false});
    Application::Get().Step(Playtest::kFrameTime, [&] { renderer->Draw(); });
    EXPECT_TRUE(renderer->LastFrame().wholeField);
    EXPECT_EQ(PixelsOffTheWhole(), 0);
}

TEST_F(StillScreenTest, SurfaceThatKeepsNoPicturesIsGivenWholeOnes) {
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "in a level" : "in the menu");
        if (level) {
            EnterRestingLevel(true);
        } else {
            Boot(R"({"Level": 10})");
            Open(true);
        }
        keepsPictures = false;
        Draw(4);
        int drawn = 0;
        for (int check = 0; check < 5; ++check) {
            drawn += Draw(0.3).second;
            EXPECT_EQ(PixelsOffTheWhole(), 0) << "check " << check;
        }
        EXPECT_GT(drawn, 0);
    }
}

TEST_F(StillScreenTest, PictureDrawnOnASurfaceIsTheOneOfItsOwn) {
    // In a level, the kept field goes under the creatures, which are drawn against the surface's own depth.
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "in a level with creatures" : "in the menu");
        if (level) {
            EnterLevelWithCreatures(true);
            ASSERT_TRUE(window->HasDepth());
        } else {
            Boot(R"({"Level": 10})");
            Open(true);
        }
        Draw(2);
        // Both afresh, so that neither keeps a slow mover where it was.
        renderer.emplace(Renderer::Smoothing::Never);
        Renderer own(Renderer::Smoothing::Never);
        Bitmap onSurface;
        Bitmap itsOwn;
        Application::Get().Step(Playtest::kFrameTime, [&] {
            DrawOnce();
            onSurface = renderer->ReadPicture();
            own.Draw();
            itsOwn = own.ReadPicture();
        });
        // Blending rounds a little differently on the window's format, at a few edges.
        EXPECT_TRUE(SameButForRounding(onSurface, itsOwn));
        EXPECT_EQ(LitBarCorners(), 0);
    }
}

TEST_F(StillScreenTest, SlowMoverIsDrawnAgainOnceItsMoveShows) {
    struct Case {
        float pixelsPerFrame;
        int drawnIn40;
    };
    for (const auto [pixelsPerFrame, drawnIn40] : {Case{0.3f, 10}, Case{0.15f, 5}, Case{1.5f, 40}}) {
        EnterRestingLevel();
        Play("press OpenLeavePopup");
        Draw(3);
        Object& canvas = NewCanvas("Mover", 50);
        Object& mover = AddImage(canvas, Box::At(0, 0, 200, 120), Backdrop(kWhite, kBlack)).object();
        Draw(Playtest::kFrameTime);
        const float step = pixelsPerFrame / canvas.Get<Canvas>()->PixelsPerUnit();
        int drawn = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            mover.SetAnchoredPosition({step * float(frame), 0});
            drawn += Draw(Playtest::kFrameTime).second;
            EXPECT_EQ(PixelsOffTheWhole(), 0) << pixelsPerFrame << " frame " << frame;
        }
        EXPECT_NEAR(drawn, drawnIn40, 1) << pixelsPerFrame;
    }
}

TEST_F(StillScreenTest, TurningPictureIsDrawnAgainOnceWhatShowsOfItMoves) {
    // The menu's wheel, whose corners are clear, turns slowly from where its corners point along the axes.
    EnterRestingLevel();
    Play("press OpenLeavePopup");
    Draw(3);
    Object& canvas = NewCanvas("Wheel", 50);
    constexpr float kSide = 400;
    const float units = kSide / canvas.Get<Canvas>()->PixelsPerUnit();
    Object& wheel = AddImage(canvas, Box::At(0, 0, units, units), "Cities/FerrisWheel").object();
    /// Draws it turned so far that its rim has moved by `rim` pixels, and says whether that was drawn.
    const auto turn = [&](float rim) {
        wheel.SetLocalRotation(Euler(0, 0, 45 + glm::degrees(rim / (kSide / 2))));
        const int drawn = Draw(Playtest::kFrameTime).second;
        EXPECT_EQ(PixelsOffTheWhole(), 0) << "turned by " << rim;
        return drawn;
    };
    turn(0);
    // Its rim moves by four fifths of a pixel and its corners by over one: nothing that shows moved a pixel.
    int drawn = 0;
    for (int frame = 1; frame <= 8; ++frame)
        drawn += turn(0.1f * float(frame));
    EXPECT_EQ(drawn, 0);
    // A fifth of a pixel a frame at its rim: drawn again every fifth frame, where its corners would make it every
    // fourth.
    drawn = 0;
    for (int frame = 1; frame <= 60; ++frame)
        drawn += turn(0.8f + 0.2f * float(frame));
    EXPECT_NEAR(drawn, 12, 1);
}

TEST_F(StillScreenTest, LargeMoverIsDrawnOverAKeptBackdropAndLooksAsIfDrawnWhole) {
    EnterRestingLevel();
    // Over a still picture, a small graphic moves now and then under a large one that turns, and another lies still
    // over both.
    Object& canvas = NewCanvas("Movers", -1);
    AddImage(canvas, Box::At(0, 0, 900, 1400), Backdrop(kWhite, kBlack));
    Object& under = AddImage(canvas, Box::At(-200, 0, 300, 300), ButtonFace(Tone::Red)).object();
    Object& wheel = AddImage(canvas, Box::At(0, 0, 600, 600), CardFace(Tone::Blue), Color(1, 1, 1, 0.7f)).object();
    AddImage(canvas, Box::At(100, 120, 260, 100), ButtonFace(Tone::Green));
    Draw(Playtest::kFrameTime);
    // It goes out of date under the small one for a few frames, and is brought up to date once that covers enough.
    for (int frame = 1; frame <= 24; ++frame) {
        wheel.SetLocalRotation(Euler(0, 0, 3.f * float(frame)));
        if (frame % 2 == 0)
            under.SetAnchoredPosition({-200 + 20.f * float(frame), 10});
        Draw(Playtest::kFrameTime);
        if (frame > 1)
            EXPECT_GT(renderer->LastFrame().overBackdrop, 0) << "frame " << frame;
        if (frame % 6 == 0)
            EXPECT_EQ(PixelsOffTheWhole(), 0) << "frame " << frame;
    }
}

TEST_F(StillScreenTest, ResizedScreenIsDrawnWhole) {
    EnterRestingLevel();
    Screen::Get().size = {600, 900};
    EXPECT_EQ(Draw(Playtest::kFrameTime).first, 1);
    EXPECT_EQ(renderer->ReadPicture().size, Pixels(600, 900));
    EXPECT_EQ(PixelsOffTheWhole(), 0);
}

TEST_F(StillScreenTest, LiftedModelsThatSwapPlacesInDepthAreMatchedByThemselves) {
    EnterRestingLevel();
    Play("press OpenLeavePopup");
    Draw(3);
    // Two outlined models lifted over the interface side by side, one of which steps to and fro along the view by
    // too little to show, so that it lies in front of the other in one frame and behind it in the next.
    const auto items = FindAll<ObjectForMatch>();
    ASSERT_FALSE(items.empty());
    const Object& model = items.front()->object();
    const Quat eye = Camera::Main()->object().Rotation();
    const Vec3 middle = model.Position();
    std::vector<Object*> lifted;
    for (const float side : {-1.f, 1.f})
        lifted.push_back(&Lift(model, middle + eye * kRight * side));
    Draw(0.1);
    for (int frame = 1; frame <= 12; ++frame) {
        lifted[0]->SetPosition(middle - eye * kRight + eye * kForward * (frame % 2 == 0 ? 0.01f : -0.01f));
        EXPECT_EQ(Draw(Playtest::kFrameTime).second, 0) << "frame " << frame;
        EXPECT_EQ(PixelsOffTheWhole(), 0) << "frame " << frame;
    }
}

TEST_F(StillScreenTest, LiftedModelsCoverOnlyWhereTheyLie) {
    // Lifted models are drawn before what lies under them, which is then drawn only where none of them was: with
    // or without the lifted models (the goal's, and an outlined one in its place), the picture drawn whole is the
    // same but for the few pixels that they cover.
    for (const bool onSurface : {false, true}) {
        SCOPED_TRACE(onSurface ? "on a surface" : "on a picture of its own");
        const Object& model = EnterRestingLevelForItsModel(onSurface);
        Lift(model, model.Position());
        Draw(Playtest::kFrameTime);
        Bitmap with;
        Bitmap without;
        renderer->ReusePictures(false);
        Application::Get().Step(Playtest::kFrameTime, [&] {
            DrawOnce();
            with = Shown();
            for (const auto& overlay : FindAll<Overlay>())
                if (overlay->IsEnabled())
                    overlay->object().SetActive(false);
            DrawOnce();
            without = Shown();
        });
        renderer->ReusePictures(true);
        const int covered = PixelsApart(with, without);
        EXPECT_GT(covered, 200);
        EXPECT_LT(covered, int(with.pixels.size()) / 50);
    }
}

TEST_F(StillScreenTest, HeldModelThatARectangleBarelyMeetsSendsOnlyWhatReachesIntoIt) {
    // Two outlined models lifted over the interface: one moves up and down by a few pixels a frame, and the other
    // is held far from it, or beside it with their bounds touching on the screen, so that the rectangle drawn again
    // where the mover was and is reaches only the edge of the other's area, or on it.
    for (const bool onSurface : {false, true}) {
        SCOPED_TRACE(onSurface ? "on a surface" : "on a picture of its own");
        const Object& model = EnterRestingLevelForItsModel(onSurface);
        const auto mesh = model.Get<MeshRenderer>()->mesh;
        const std::array lifted{&Lift(model, model.Position()), &Lift(model, model.Position())};
        const Quat eye = Camera::Main()->object().Rotation();
        const Vec3 right = eye * kRight;
        const Bounds bounds = mesh->LocalBounds();
        float wide = 0;
        for (int i = 0; i < 3; ++i)
            wide += 2 * std::abs(glm::dot(Vec3(lifted[1]->ToWorld()[i]) * bounds.extents[i], right));
        const float step = 3 / Camera::Main()->PixelsPerUnit();
        // What a frame sends with the other model held at `offset` from the mover, across the screen.
        const auto sent = [&](float offset) {
            lifted[1]->SetPosition(model.Position() + right * offset);
            Draw(0.1);
            std::size_t most = 0;
            for (int frame = 1; frame <= 3; ++frame) {
                lifted[0]->SetPosition(model.Position() + eye * kUp * step * float(frame % 2));
                Draw(Playtest::kFrameTime);
                most = std::max(most, renderer->LastFrame().modelTriangles);
                EXPECT_EQ(PixelsOffTheWhole(), 0) << "at " << offset << ", frame " << frame;
            }
            return most;
        };
        const std::size_t alone = sent(4 * wide);
        const std::size_t beside = sent(wide);
        const std::size_t on = sent(0);
        EXPECT_GT(on, alone + mesh->ShownCount() / 3);
        EXPECT_LT(beside - alone, (on - alone) / 4);
    }
}
