/*
 * Converts between canvas units, with the origin in the middle and y up, and screen pixels with y
 * down. `PixelsPerUnit` is the one scale behind all the conversions and the canvas size, so they
 * stay in agreement.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Scene/World.h"

// The smaller ratio wins on wide screens, so the reference still fits: 1920 by 1080 gives
// min(1.78, 0.5625) = 0.5625. A 1080 by 2400 screen has the ratios 1 and 1.25, and
// `matchWidthOrHeight` blends between them.
float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = Vec2(Screen::Get().size) / kReferenceSize;
    return ratio.x >= ratio.y ? ratio.y : Lerp(ratio.x, ratio.y, Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::ToScreen(Vec3 point) const {
    return Vec2(Screen::Get().size) / 2.f + Vec2(point.x, -point.y) * PixelsPerUnit();
}

Vec3 Canvas::FromScreen(Vec2 point) const {
    const Vec2 offset = (point - Vec2(Screen::Get().size) / 2.f) / PixelsPerUnit();
    return {offset.x, -offset.y, 0};
}

Rect Canvas::ScreenArea(const Object& object) const {
    const Vec2 a = ToScreen(object.PointToWorld({object.Area().min, 0}));
    const Vec2 b = ToScreen(object.PointToWorld({object.Area().max, 0}));
    // Sorted again because the y flip swaps top and bottom.
    return {glm::min(a, b), glm::max(a, b)};
}

Mat4 Canvas::ToClip() const {
    constexpr float kShiftPerDepth = 0.3f;
    // Clip space is 2 wide and high, hence the 2.
    const Vec2 unit = 2 * PixelsPerUnit() / Vec2(Screen::Get().size);
    Mat4 matrix = Compose(Vec3(0), kNoRotation, {unit, 0});
    matrix[2].y = -kShiftPerDepth * unit.y;
    return matrix;
}

void Canvas::Fit() { object().SetSize(Vec2(Screen::Get().size) / PixelsPerUnit()); }

void Canvas::OnCollect(DrawList& list) { list.State().canvas = this; }

Object& NewCanvas(std::string name, int order) {
    Object& root = NewObject(std::move(name));
    root.Add<Canvas>().Fit();
    root.Add<SortOrder>(order);
    return root;
}

void ClipArea::OnCollect(DrawList& list) {
    if (DrawState& state = list.State(); state.canvas)
        state.clip = state.clip.Intersect(state.canvas->ScreenArea(object()));
}
