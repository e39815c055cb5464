/*
 * Chooses the scale for a graphic's raster, feeds the draw list's walk and makes colour and alpha
 * tweens. In the walk, components either add entries or change the state that their object and its
 * descendants share.
 */
#include "Engine/Render/Graphic.h"

#include "Engine/Core/Clock.h"
#include "Engine/Render/DrawList.h"

#include <cmath>

float Graphic::RasterScale() {
    // Judged once a frame, however often it is drawn, so that a frame drawn again looks as it did.
    if (const std::int64_t frame = Clock::Frame(); std::exchange(judgedFrame_, frame) == frame)
        return rasterScale_;
    const Mat4& toWorld = object().ToWorld();
    const float scale = std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
    // Rounds up to a power of the square root of 2, with a little tolerance: 1.03 stays at 1,
    // while 1.3 gives about 1.41.
    const float steps = std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * 2 - 0.1f) / 2);
    // A scale that is still changing keeps the old raster until it rests or needs over 1.5 times
    // as much.
    if (scale == std::exchange(lastScale_, scale) || steps > rasterScale_ * 1.5f)
        rasterScale_ = steps;
    return rasterScale_;
}

void Graphic::OnCollect(DrawList& list) {
    if (color.a > 0)
        list.Add(*this);
    // Independent of the colour, so a fully transparent graphic can still catch the pointer.
    if (catchesPointer)
        list.AddHitArea(object());
}

void Group::OnCollect(DrawList& list) {
    list.State().tint.a *= Clamp01(alpha);
    // Combined with the inherited value, so a group inside one that refuses input cannot turn it
    // back on.
    list.State().takesInput &= takesInput && alpha > 0.05f;
}

void SortOrder::OnCollect(DrawList& list) { list.State().order = order; }

void Overlay::OnCollect(DrawList& list) { list.State().overlay = true; }

void OverlayLayer::OnCollect(DrawList& list) { list.MarkOverlayLayer(); }

Tween ColorTo(Ref<Graphic> graphic, Color color, float seconds) {
    return TweenValue(
        graphic.Life(), [=] { return graphic->color; }, [=](Color value) { graphic->color = value; }, color, seconds);
}

Tween FadeTo(Ref<Graphic> graphic, float alpha, float seconds) {
    return TweenValue(
        graphic.Life(), [=] { return graphic->color.a; }, [=](float value) { graphic->color.a = value; }, alpha,
        seconds);
}

Tween FadeTo(Ref<Group> group, float alpha, float seconds) {
    return TweenValue(
        group.Life(), [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, seconds);
}
