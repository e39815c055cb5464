/*
 * Scales a grid's vertical spacing with the screen height and applies it to both axes. At height
 * 2400, reference 1920 and spacing 120, it becomes 150 and the starting padding grows by 50.
 */
#include "Game/Menu/Decorations/DynamicGridSpacing.h"

#include "Engine/Core/Screen.h"

void DynamicGridSpacing::OnStart() {
    gridLayoutGroup = object().Get<Grid>();
    baseSpacing = gridLayoutGroup->spacing.y;
    AdjustSpacing();
}

void DynamicGridSpacing::AdjustSpacing() {
    const auto height = float(Screen::Get().size.y);
    if (height <= baseResolutionHeight)
        return;
    const float spacing = height / baseResolutionHeight * baseSpacing;
    gridLayoutGroup->spacing = Vec2(spacing);
    gridLayoutGroup->paddingStart += std::trunc(spacing / 3);
}
