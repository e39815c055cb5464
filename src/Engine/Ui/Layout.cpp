/*
 * Lays out children from the inside out: `Arrange` runs nested layouts, then `Place` measures the
 * children, asks `Begin` for the starting edge and sets each one with `CenterAt`.
 */
#include "Engine/Ui/Layout.h"

#include <algorithm>

void Layout::Arrange() {
    // A nested layout that fits its content changes its size here, and `Place` measures that size.
    for (const Object* child : object().Children())
        if (const auto nested = child->Get<Layout>(); nested && nested->IsLive())
            nested->Arrange();
    Place();
}

float Layout::Begin(int axis, float length) {
    length += paddingStart + paddingEnd;
    if (fitsContent) {
        Vec2 size = object().Size();
        size[axis] = length;
        object().SetSize(size);
    }
    // Children 300 long with paddings 20 and 10 take up 330, so they start 165 - 20 = 145 from the
    // centre: to the left in a row, upwards in a column.
    const float toStart = length / 2 - paddingStart;
    return object().Area().Center()[axis] + (axis == 0 ? -toStart : toStart);
}

// An anchored position is that of the pivot relative to the anchor, so both the anchor and the
// child's offset from pivot to centre are taken off.
void Layout::CenterAt(Object& child, Vec2 point) {
    const Box box = child.GetBox();
    const Vec2 anchor = child.Parent()->Area().At(glm::mix(box.anchorMin, box.anchorMax, box.pivot));
    child.SetAnchoredPosition(point - child.Area().Center() - anchor);
}

void Stack::Place() {
    float length = 0;
    for (const Object* child : object().Children())
        if (child->IsActiveSelf())
            length += child->Size()[axis_] + spacing[axis_];
    // Drops the gap after the last child; with no active children the clamp gives 0. Sizes 100 and
    // 50 with a gap of 10 make 160, so a row around 0 has its centres at -30 and 55.
    float edge = Begin(axis_, std::max(length - spacing[axis_], 0.f));

    const float onward = axis_ == 0 ? 1 : -1;
    for (Object* child : object().Children())
        if (child->IsActiveSelf()) {
            Vec2 center = object().Area().Center();
            center[axis_] = edge + onward * child->Size()[axis_] / 2;
            CenterAt(*child, center);
            edge += onward * (child->Size()[axis_] + spacing[axis_]);
        }
}

void Grid::Place() {
    const auto count = int(std::ranges::count_if(object().Children(), &Object::IsActiveSelf));
    // Rounds up: 7 children in 3 columns need 3 rows. `columns` must not be 0.
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = cellSize + spacing;
    const float top = Begin(1, std::max(float(rows) * pitch.y - spacing.y, 0.f));
    const Vec2 first(object().Area().Center().x - float(columns - 1) * pitch.x / 2, top - cellSize.y / 2);

    int index = 0;
    for (Object* child : object().Children())
        if (child->IsActiveSelf()) {
            // With 3 columns, index 4 lands in column 1 of row 1, one pitch right and one down.
            CenterAt(child->SetSize(cellSize), first + pitch * Vec2(index % columns, -(index / columns)));
            ++index;
        }
}
