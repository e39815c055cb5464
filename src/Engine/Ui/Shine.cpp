#include "Engine/Ui/Shine.h"

#include "Engine/Core/Clock.h"

#include <cmath>

namespace {

// The picture is painted again, adding light, through a staircase of narrow crops.
constexpr int kStairs = 16;
constexpr float kStrength = 0.3f;
// As shares of the image's width. The gleam is brightest where its bands overlap.
constexpr std::array kHalfWidths{0.16f, 0.08f};
constexpr float kSlant = 0.3f;

} // namespace

void Shine::OnEnable() {
    image_ = object().Get<Image>();
    enabledAt_ = Clock::Now();
}

void Shine::Paint(Painter& painter) {
    const float progress = float(std::fmod(Clock::Now() - enabledAt_, sweepSeconds + pauseSeconds)) / sweepSeconds;
    if (!image_ || progress >= 1)
        return;

    Painter::Brush gleam = painter.brush;
    gleam.additive = true;
    gleam.tint.a *= kStrength * image_->color.a;
    const Rect& area = object().Area();
    const float start = Lerp(-kSlant - kHalfWidths[0], 1 + kHalfWidths[0], progress);
    for (const float halfWidth : kHalfWidths)
        for (int stair = 0; stair < kStairs; ++stair) {
            const float bottom = float(stair) / kStairs;
            const float middle = start + kSlant * bottom;
            gleam.crop = {area.At({middle - halfWidth, bottom}), area.At({middle + halfWidth, bottom + 1.f / kStairs})};
            painter.brush = gleam;
            image_->Paint(painter);
        }
}
