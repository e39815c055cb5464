/*
 * Feeds simulated pointer, wheel, key and text input to a canvas and checks what the widgets make
 * of it. Reports to Input take effect as frames run, so a test reports, runs frames and then
 * compares. Buttons made by NewButton log their names in clicks, while FieldWatcher counts the
 * presses that get past the interface. Positions are in canvas units, with the origin at the
 * canvas centre and y pointing up. The text layout tests call TextLayout::Fit directly and run no
 * frames of their own.
 */
#include "Content/Kit/Widgets.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Fixtures.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Counts what the field sees of the pointer.
struct FieldWatcher : Component {
    // The bool adds 0 or 1, so a press seen by two fixed steps would count twice and one that fell
    // between steps not at all.
    void OnFixedUpdate() override { steps += Input::PressInThisStep().has_value(); }
    void OnUpdate() override {
        presses += Input::PointerPressed();
        heldFrames += Input::PointerHeld();
        releases += Input::PointerReleased();
    }

    int steps = 0;
    int presses = 0;
    int heldFrames = 0;
    int releases = 0;
};

struct InterfaceTest : EngineTest {
    // The default box is centred, so buttons made without a box of their own overlap and a tap at
    // the origin falls on all of them.
    Object& NewButton(Object& parent, const std::string& name, const Box& box = Box::Sized(200, 200)) {
        Object& object = parent.Child(name, box);
        auto& button = object.Add<Button>();
        // The name is captured by copy because the caller's string, such as the temporary from
        // std::to_string, is gone by the time of a click.
        button.onClick.Subscribe(button, [this, name] { clicks.push_back(name); });
        return object;
    }

    /// A view 400 high over ten buttons of 100, "0" to "9".
    ScrollView& NewList() {
        ScrollView& view = AddScrollList(canvas, Box::Sized(400, 400), 0, 0);
        for (int i = 0; i < 10; ++i)
            NewButton(*view.content, std::to_string(i), Box::Sized(400, 100));
        // Lays the list out before it is touched. Its content is 10 * 100 = 1000 high, so offsets
        // run from 0 to 1000 - 400 = 600.
        Frames();
        return view;
    }

    /// Leaves the pointer down.
    void Drag(Vec2 from, Vec2 to) {
        Input::ReportPointerDown(OnScreen(from));
        for (int i = 0; i <= 5; ++i) {
            // Six moves, the first at the starting point and the last exactly at the end, each
            // followed by frames so that the widgets see the path and not just a jump.
            Input::ReportPointerMove(OnScreen(Lerp(from, to, float(i) / 5)));
            Frames();
        }
    }

    void LetGo() {
        // Releases where the last report left the pointer, so the end of a drag decides what lies
        // under the release.
        Input::ReportPointerUp(Input::PointerPosition());
        Frames();
    }

    Object& canvas = NewCanvas("Canvas");
    FieldWatcher& field = NewObject("Field").Add<FieldWatcher>();
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(InterfaceTest, PressesShorterThanAFrameAreEachHeldForOneFrameAndSeenByOneFixedStep) {
    for (int i = 0; i < 6; ++i) {
        // All six presses and releases are reported before a single frame runs, so they have to be
        // queued and played back one after another rather than merged.
        Input::ReportPointerDown({10, 10});
        Input::ReportPointerUp({10, 10});
    }
    Frames(20);
    EXPECT_THAT((std::array{field.presses, field.heldFrames, field.releases, field.steps}), testing::Each(6));
}

TEST_F(InterfaceTest, PressThatTheInterfaceCatchesNeverReachesTheField) {
    NewButton(canvas, "On");
    NewButton(canvas, "Off", Box::At(300, 0, 200, 200)).Get<Button>()->interactable = false;
    // Fully transparent, yet it still stops the press, because catchesPointer decides that and not
    // what is visible.
    canvas.Child("Glass", Box::At(-300, 0, 200, 200)).Add<Image>(nullptr, kClear).catchesPointer = true;
    for (const float x : {0.f, 300.f, -300.f})
        Tap({x, 0});
    // Pressed on "On" and released 600 above it, far outside its 200 by 200 box: no second click,
    // and the field sees nothing even after the pointer has left the button.
    Drag({0, 0}, {0, 600});
    LetGo();
    EXPECT_THAT(clicks, ElementsAre("On"));
    EXPECT_EQ(field.presses + field.heldFrames + field.releases + field.steps, 0);
}

TEST_F(InterfaceTest, PressGoesToTheTopmostButtonThatTakesInput) {
    // The first child would lie beneath its later siblings; the sort order lifts it above them.
    NewButton(canvas, "Raised").Add<SortOrder>(1);
    NewButton(canvas, "Earlier");
    auto& closing = NewButton(canvas, "Later").Add<Group>();
    Tap({0, 0});
    canvas.Find("Raised")->SetActive(false);
    Tap({0, 0});
    // A group that takes no input lets the press through to "Earlier" below. A button that is
    // merely not interactable, as in the test above, swallows it.
    closing.takesInput = false;
    Tap({0, 0});
    EXPECT_THAT(clicks, ElementsAre("Raised", "Later", "Earlier"));
}

TEST_F(InterfaceTest, ButtonThatIsCoveredOrDestroyedWhileHeldDoesNotClick) {
    NewButton(canvas, "Under");
    // A drag without distance is a press held in place over several frames.
    Drag({0, 0}, {0, 0});
    // The new button lies on top at release, so "Under" is no longer hit, and "Cover" was never
    // pressed. Neither may click.
    Object& cover = NewButton(canvas, "Cover");
    LetGo();
    Drag({0, 0}, {0, 0});
    // Now the pressed button itself goes away, and the release lands on "Under", which did not
    // receive this press.
    cover.Destroy();
    Frames();
    LetGo();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InterfaceTest, ListFollowsADragWithoutClickingThenCoastsAndSpringsBackToItsEnd) {
    ScrollView& view = NewList();
    // The pointer moves up by 300 and the content follows it one to one, so the offset becomes 300
    // while the pointer is still down.
    Drag({0, -150}, {0, 150});
    EXPECT_NEAR(view.Offset(), 300, 1);
    LetGo();
    // Long enough for the coasting and the spring to settle, so the offset can be compared with
    // the end at 600.
    Seconds(3);
    EXPECT_FLOAT_EQ(view.Offset(), 600);
    EXPECT_THAT(clicks, IsEmpty());

    Tap({0, 250}); // Button 5 lies there, outside the view.
    // The view's top edge, y = 200, now shows content at 600, so y = 150 is 650 down the list, in
    // button "6". Moving by 10 is still a click, unlike the drag of 300 above.
    Drag({0, 150}, {0, 160});
    LetGo();
    EXPECT_THAT(clicks, ElementsAre("6"));
}

TEST_F(InterfaceTest, WheelAndClampedDragsStayWithinTheList) {
    ScrollView& view = NewList();
    view.limits = ScrollView::Limits::Clamped;
    // Pulling down at offset 0 would move the content past its beginning. Clamped holds it there
    // even while the pointer is down.
    Drag({0, 150}, {0, -150});
    EXPECT_EQ(view.Offset(), 0);
    LetGo();
    Input::ReportWheel(-50);
    Frames();
    EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(InterfaceTest, LayoutsPassOverInactiveChildrenAndSizeNestedOnesFirst) {
    Stack& column = AddColumn(canvas, Box::Sized(500, 0), 10);
    column.fitsContent = true;
    Object& title = column.object().Child("Title", Box::Sized(100, 50).Pivot(Anchor::TopLeft));
    column.object().Child("Hidden", Box::Sized(100, 999)).SetActive(false);
    auto& grid = column.object().Child("Grid", Box::Sized(500, 0)).Add<Grid>(2, Vec2(100), Vec2(20));
    grid.fitsContent = true;
    for (const char* name : {"A", "B", "C"})
        grid.object().Child(name);
    Frames();
    // Title 50, gap 10 and grid 220 make 280. The grid has two rows of 100 with a gap of 20. Were
    // the column sized before the grid, it would count the grid's initial height of 0; the hidden
    // child adds neither height nor gap.
    EXPECT_EQ(column.object().Size().y, 280);
    // The position is that of the pivot, here the top left corner: half of 280 up, and half the
    // title's width of 100 to the left.
    EXPECT_EQ(title.Position(), Vec3(-50, 140, 0));
    // The grid's top is at 140 - 50 - 10 = 80, so its first row is centred at 30 and its second at
    // 30 - 120 = -90. The columns are centred at -60 and 60.
    EXPECT_EQ(canvas.Find("B")->Position(), Vec3(60, 30, 0));
    EXPECT_EQ(canvas.Find("C")->Position(), Vec3(-60, -90, 0));
}

TEST_F(InterfaceTest, CanvasGrowsBeyondItsReferenceAndAnchorsFollow) {
    const Object& corner = canvas.Child("Corner", Box::At(Anchor::TopRight, -40, -60, 10, 10));
    // Adding the margins back gives half extents of 540 by 1260 and 720 by 960, so the canvas
    // measures 1080 by 2520 units, then 1440 by 1920. Only one side grows at a time.
    for (const auto& [screen, expected] : {std::pair{Pixels(540, 1260), Vec2(500, 1200)}, {{720, 960}, {680, 900}}}) {
        Screen::Get().size = screen;
        Frames();
        EXPECT_EQ(Vec2(corner.Position()), expected);
    }
}

TEST_F(InterfaceTest, TextStaysInItsRectangleByShrinkingWrappingOrEndingInAnEllipsis) {
    const Rect area = Rect::Around({0, 0}, {400, 200});
    for (const char* words : {"Möchtest du dieses Level wirklich verlassen?", "Вы точно хотите покинуть уровень?",
                              "ほんとうにこのレベルをやめますか？"})
        for (const Overflow overflow : {Overflow::Shrink, Overflow::Wrap, Overflow::Cut}) {
            SCOPED_TRACE(fmt::format("{} {}", words, int(overflow)));
            const auto layout = TextLayout::Fit(words, area, 60, Align::Center, overflow);
            std::set<float> baselines;
            for (const auto& [glyph, pen, first, count, width, rightToLeft] : layout.glyphs) {
                EXPECT_TRUE(Typeface::Get().Covers(glyph->text));
                // The pen may stray about one unit beyond either side. The advance is stored for
                // size 1 and has to be scaled by the layout's size.
                EXPECT_TRUE(area.Contains(pen + Vec2(1, 0)) && pen.x + glyph->advance * layout.size < area.max.x + 1);
                baselines.insert(pen.y);
            }
            // Each mode leaves its own mark: only Wrap uses several baselines, only Shrink goes
            // down to 40 or less from the 60 asked for, and only Cut ends in an ellipsis.
            EXPECT_EQ(baselines.size() > 1, overflow == Overflow::Wrap);
            EXPECT_EQ(layout.size > 40, overflow != Overflow::Shrink);
            EXPECT_EQ(layout.glyphs.back().glyph->text == "…", overflow == Overflow::Cut);
        }
}

TEST_F(InterfaceTest, NamesInAnyScriptAreDrawnWholeAndInTheirOrderOfReading) {
    const struct {
        const char* name;
        // Right-to-left words come out in reverse order and each as a single joined glyph, while a
        // Latin letter keeps its combining marks in its own glyph.
        std::vector<std::string> leftToRight; ///< What each glyph shows.
    } cases[] = {
        {"محمد علي", {"علي", " ", "محمد"}},
        {"דוד כהן 7", {"7", " ", "כהן", " ", "דוד"}},
        {"Ali علي", {"A", "l", "i", " ", "علي"}},
        {"Zoe\u0308 Nguye\u0302\u0303n", {"Z", "o", "e\u0308", " ", "N", "g", "u", "y", "e\u0302\u0303", "n"}},
        {"Ǹǎ ṩ", {"Ǹ", "ǎ", " ", "ṩ"}},
        {"김민준 张伟", {"김", "민", "준", " ", "张", "伟"}},
    };
    for (const auto& [name, leftToRight] : cases) {
        SCOPED_TRACE(name);
        const auto layout = TextLayout::Fit(name, Rect::Around({0, 0}, {800, 100}), 60, Align::Left, Overflow::Shrink);
        std::vector<std::string> shown;
        float left = -1e9f;
        for (const auto& [glyph, pen, first, count, width, rightToLeft] : layout.glyphs) {
            EXPECT_TRUE(Typeface::Get().Covers(glyph->text)) << glyph->text;
            EXPECT_GT(width, 0) << glyph->text;
            // Strictly growing pens show that the glyphs are stored in the order they appear on
            // screen, not in reading order.
            EXPECT_GT(pen.x, left);
            left = pen.x;
            shown.push_back(glyph->text);
        }
        EXPECT_EQ(shown, leftToRight);
    }

    // A caret in a word read from right to left moves leftwards.
    const auto layout = TextLayout::Fit("علي", Rect::Around({0, 0}, {800, 100}), 60, Align::Left, Overflow::Shrink);
    EXPECT_GT(layout.CaretX(0, 0), layout.CaretX(1, 0));
    EXPECT_GT(layout.CaretX(2, 0), layout.CaretX(3, 0));
    // Index 3 is behind the last of three letters, which is the left edge of the word's single
    // glyph.
    EXPECT_FLOAT_EQ(layout.CaretX(3, 0), layout.glyphs.front().pen.x);
}

TEST_F(InterfaceTest, TextOfAnyBytesCanBeLaidOutInAnyRectangle) {
    // Empty text, bare line breaks, bytes that are not valid UTF-8, and three zero bytes, whose
    // explicit length keeps them from being read as an empty C string.
    for (const std::string& words : {std::string(), std::string("\n\n"), std::string("\xFF\xC3"), std::string(3, '\0')})
        for (const Overflow overflow : {Overflow::Shrink, Overflow::Wrap, Overflow::Cut, Overflow::Spill})
            for (const float side : {0.f, 100.f})
                EXPECT_GT(TextLayout::Fit(words, Rect::Around({0, 0}, Vec2(side)), 60, Align::Left, overflow).size, 0);
}

TEST_F(InterfaceTest, TextInputEditsAtItsCaret) {
    TextInput& input = AddTextInput(canvas, Box::Sized(600, 120), "Name");
    input.SetText("a🇹🇷bc");
    Tap({0, 0});
    // After Right the caret is at the end, so Delete finds nothing. Two steps left put it behind
    // the flag; Backspace removes the flag, two code points, as one character, and Delete removes
    // "b". That leaves "ac" with the caret between.
    for (const char* key : {"Right", "Delete", "Left", "Left", "Backspace", "Delete"})
        Input::ReportKey(key);
    Input::ReportText("ë");
    // At the start of the text, Left and Backspace change nothing, so "Z" goes in front.
    for (const char* key : {"Home", "Left", "Backspace"})
        Input::ReportKey(key);
    Input::ReportText("Z");
    Frames();
    EXPECT_EQ(input.GetText(), "Zaëc");
    EXPECT_EQ(input.caretPosition, 1);
}

TEST_F(InterfaceTest, TextInputTakesKeysOnlyWhileFocusedAndErasesWholeCharacters) {
    TextInput& input = AddTextInput(canvas, Box::Sized(600, 120), "Name");
    std::vector<std::string> ended;
    input.onEndEdit.Subscribe(input, [&](const std::string& text) { ended.push_back(text); });
    Input::ReportText("early");
    Tap({0, 0});
    Input::ReportText("Zoë🇹🇷");
    Input::ReportKey("Backspace");
    // Return ends the edit and the focus, so the text and keys after it are ignored and the second
    // Return raises no further onEndEdit.
    Input::ReportKey("Return");
    Input::ReportText("late");
    Input::ReportKey("Backspace");
    Input::ReportKey("Return");
    Frames();
    EXPECT_EQ(input.GetText(), "Zoë");
    EXPECT_THAT(ended, ElementsAre("Zoë"));
}
