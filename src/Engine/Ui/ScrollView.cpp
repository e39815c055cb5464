/*
 * Scrolls by moving the content's anchored y, the only place where the offset is kept. Drags and
 * the wheel move it at once; `OnLateUpdate` measures the speed while held, then coasts, springs
 * back from the ends and reports changes.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Core/Clock.h"
#include "Engine/Ui/Canvas.h"

#include <cmath>

namespace {

constexpr float kWheelStep = 160;
constexpr float kResistancePastEnd = 0.35f;
constexpr float kSlowestCoast = 10;
// Rates of decay, a second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 12;

} // namespace

ScrollView& ScrollView::AddTo(Object& viewport) {
    viewport.Add<ClipArea>();
    auto& view = viewport.Add<ScrollView>();
    view.content = viewport.Child("Content", Box::Across(Anchor::Top, 0, 0).Pivot(Anchor::Top));
    return view;
}

float ScrollView::MaxOffset() const { return std::max(content->Size().y - object().Size().y, 0.f); }

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    MoveTo(offset);
}

// Content that fits the view cannot scroll and counts as being at the top.
float ScrollView::NormalizedPosition() const { return MaxOffset() > 0 ? 1 - Offset() / MaxOffset() : 1; }

void ScrollView::MoveTo(float offset) { content->SetAnchoredPosition({content->AnchoredPosition().x, offset}); }

// With a `MaxOffset()` of 500, an offset of 530 gives 30, -20 gives -20 and 200 gives 0.
float ScrollView::Excess() const {
    return limits == Limits::Unrestricted ? 0 : Offset() - glm::clamp(Offset(), 0.f, MaxOffset());
}

void ScrollView::OnGrab() {
    held_ = draggable;
    velocity_ = 0;
}

void ScrollView::OnDrag(Vec2 distance) {
    if (draggable)
        MoveTo(Offset() + distance.y * (Excess() != 0 ? kResistancePastEnd : 1));
}

// Stays within the ends even when `limits` is `Unrestricted`.
void ScrollView::OnWheel(float notchesUp) {
    if (draggable)
        SetOffset(glm::clamp(Offset() - notchesUp * kWheelStep, 0.f, MaxOffset()));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::RealDelta();
    if (held_ && seconds > 0) {
        // Smooths out uneven pointer moves; frames of 0.05 seconds or more take the measured speed
        // as it is.
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, Clamp01(seconds * 20));
    } else {
        velocity_ *= std::exp(-seconds * (Excess() != 0 ? kFrictionPastEnd : kFriction));
        if (std::abs(velocity_) < kSlowestCoast)
            velocity_ = 0;
        // The exponential makes the spring independent of the frame rate, about 18% of the excess
        // in 1/60 second. Below half a unit it snaps, as it would otherwise never quite arrive.
        const float pull = std::abs(Excess()) < 0.5f ? 1 : 1 - std::exp(-seconds * kSpringBack);
        MoveTo(Offset() + velocity_ * seconds - Excess() * pull);
    }
    if (limits == Limits::Clamped && Excess() != 0)
        SetOffset(Offset() - Excess());
    // Compares with the last frame, so drags, the wheel and `SetOffset` are reported here too, at
    // most once a frame.
    if (std::exchange(lastOffset_, Offset()) != Offset())
        onValueChanged.Raise();
}
