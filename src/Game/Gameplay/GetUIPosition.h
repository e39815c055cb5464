#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"

namespace GetUIPosition {

/// The world point that shows where the element is, `cameraDistanceOffset` in front of the canvas's plane.
inline Vec3 GetPosition(const Object& uiElement, const Canvas& canvas, float cameraDistanceOffset) {
    return Camera::Main()->ScreenToWorld(canvas.ToScreen(uiElement.Position()),
                                         canvas.planeDistance - cameraDistanceOffset);
}

} // namespace GetUIPosition
