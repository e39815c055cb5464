#include "Engine/Ui/Slider.h"

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = std::max(maxValue, 0.f);
    SetValue(value_);
}

void Slider::OnLayout() {
    const int axis = fillsUpward ? 1 : 0;
    const Vec2 room = fill->Parent()->Size();
    const float share = maxValue_ > 0 ? value_ / maxValue_ : 0;
    Box box = Box::Fill();
    // Never shorter than it is thick, so that rounded ends keep their shape.
    box.anchorMax[axis] = share > 0 && room[axis] > 0 ? std::max(share, room[1 - axis] / room[axis]) : 0;
    if (fill->GetBox().anchorMax != box.anchorMax)
        fill->SetBox(box);
}
