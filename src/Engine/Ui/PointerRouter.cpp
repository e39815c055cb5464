/*
 * Finds what lies under the pointer and decides between a click and a drag. `Down` remembers both
 * a pressable and a draggable for the same hit; once `Move` passes the threshold the press is
 * given up, so `Up` clicks only if no drag began.
 */
#include "Engine/Ui/PointerRouter.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Ui/Canvas.h"

namespace {

// Canvas units that a finger may slip before a press becomes a drag.
constexpr float kDragThreshold = 20;

template <class T> Ref<T> HandlerOf(Ref<Object> object) {
    const Ref<T> handler = object ? object->GetAbove<T>() : Ref<T>();
    return handler && handler->IsLive() ? handler : Ref<T>();
}

} // namespace

void Pressable::OnCollect(DrawList& list) { list.AddHitArea(object()); }

void Draggable::OnCollect(DrawList& list) { list.AddHitArea(object()); }

Ref<Object> PointerRouter::ObjectAt(Vec2 point) {
    const auto& areas = DrawList::Collect().hitAreas;
    // Walks backwards, because areas collected later lie on top.
    for (auto area = areas.rbegin(); area != areas.rend(); ++area)
        if (area->state.clip.Contains(point) && area->state.canvas->ScreenArea(*area->item).Contains(point))
            return area->item;
    return {};
}

bool PointerRouter::Down(Vec2 point) {
    // Ends a press that never got its `Up`, so the old pressable does not stay held.
    if (const auto unreleased = std::exchange(pressed_, {}))
        unreleased->OnPressChanged(false);
    const Ref<Object> hit = ObjectAt(point);
    pressed_ = HandlerOf<Pressable>(hit);
    grabbed_ = HandlerOf<Draggable>(hit);
    anchor_ = point;
    dragging_ = false;
    if (pressed_)
        pressed_->OnPressChanged(true);
    if (grabbed_)
        grabbed_->OnGrab();
    return bool(hit);
}

void PointerRouter::Move(Vec2 point) {
    if (!grabbed_)
        return;
    const auto canvas = Canvas::Of(grabbed_->object());
    // Subtracting two converted points cancels the screen's centre and leaves canvas units with y
    // up.
    const Vec2 distance = canvas->FromScreen(point) - canvas->FromScreen(anchor_);
    if (!dragging_ && glm::length(distance) < kDragThreshold)
        return;
    dragging_ = true;
    // The anchor moves only while dragging, so the first drag includes the slip: at 12 units
    // nothing happens, at 25 `OnDrag` gets 25, and at 30 it gets 5.
    anchor_ = point;
    if (const auto abandoned = std::exchange(pressed_, {}))
        abandoned->OnPressChanged(false);
    grabbed_->OnDrag(distance);
}

void PointerRouter::Up(Vec2 point) {
    // Counts the last stretch first, so a release beyond the threshold is a drag, not a click.
    Move(point);
    if (const auto grabbed = std::exchange(grabbed_, {}))
        grabbed->OnLetGo();
    if (const auto pressed = std::exchange(pressed_, {})) {
        pressed->OnPressChanged(false);
        // Clicks only if the pointer is still over the same pressable.
        if (HandlerOf<Pressable>(ObjectAt(point)) == pressed)
            pressed->OnClick();
    }
}

void PointerRouter::Wheel(Vec2 point, float notchesUp) {
    if (const auto scrolled = HandlerOf<Draggable>(ObjectAt(point)))
        scrolled->OnWheel(notchesUp);
}
