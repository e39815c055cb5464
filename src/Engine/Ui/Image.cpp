/*
 * Draws a sprite or plain rectangle fitted into the object's area, and a fill with a hole in it.
 * Both work in the object's own space and narrow the brush's crop to hide what sticks out.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Render/Material.h"

void Image::Paint(Painter& painter) {
    Painter::Brush& brush = painter.brush;
    if (material)
        brush.tint.a *= material->Get(Material::kAlpha);
    const Rect& own = object().Area();
    if (brush.tint.a <= 0 || own.IsEmpty())
        return;

    Rect area = own;
    if (sprite && sprite->Aspect() > 0 && fit != Fit::Stretch) {
        // For an aspect of 2 in a 100 by 100 rectangle, `scales` is (50, 100): Contain takes 50
        // and draws 100 by 50, Cover takes 100 and draws 200 by 100, cropped below.
        const Vec2 shape(sprite->Aspect(), 1);
        const Vec2 scales = own.Size() / shape;
        const float scale = fit == Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
        area = Rect::Around(own.Center(), shape * scale);
    }
    if (fit == Fit::Cover)
        brush.crop = brush.crop.Intersect(own);
    if (const int axis = fillsUpward ? 1 : 0; fillAmount < 1)
        brush.crop.max[axis] = std::min(brush.crop.max[axis], Lerp(area.min[axis], area.max[axis], fillAmount));
    // Mirrors about the centre: x becomes 2 * centre - x, so with the centre at 50, 20 lands on
    // 80.
    if (flipX)
        brush.toClip *= Compose({2 * own.Center().x, 0, 0}, kNoRotation, {-1, 1, 1});
    brush.additive |= additive;

    if (sprite)
        sprite->Paint(painter, area);
    else
        painter.Solid(area);
}

void CutOut::Paint(Painter& painter) {
    const Rect& all = object().Area();
    const auto local = [this](Vec2 point) { return Vec2(object().PointToLocal(hole->PointToWorld({point, 0}))); };
    // Without an active hole the gap is empty and the whole rectangle is filled.
    const Rect gap = hole && hole->IsActive() ? Rect{local(hole->Area().min), local(hole->Area().max)} : Rect();
    if (gap.IsEmpty())
        return painter.Solid(all);

    // The hole may reach beyond this rectangle, so the pieces around it are cropped.
    painter.brush.crop = all;
    painter.Solid({all.min, {all.max.x, gap.min.y}});
    painter.Solid({{all.min.x, gap.max.y}, all.max});
    painter.Solid({{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}});
    painter.Solid({{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}});
    painter.RoundedHole(gap, radius);
}
