#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

/// An orthographic camera that looks along its object's +z, with the scene's one light.
class Camera : public Component {
public:
    /// The first enabled one that `draws`, or empty.
    static Ref<Camera> Main();

    bool draws = true; ///< False for a camera that only measures.
    float size = 5;    ///< Half the height of the view, in world units.
    /// On screens too narrow to show this half-width, the view grows until they do.
    float minHalfWidth = 0;
    float farPlane = 40;
    /// Shifts things up the screen by this much for each unit that they are nearer than `leanDepth`,
    /// so that height can be seen from straight above.
    float lean = 0;
    float leanDepth = 0;
    Color background = kBlack;

    Vec3 lightDirection{0.35f, -0.45f, 1}; ///< The way it travels, in the camera's space.
    /// Shadows fall around the point at this depth in the middle of the view; 0 for none.
    float shadowDepth = 0;
    /// Shadows drawn at half the resolution while their casters move, which is cheaper, and sharp once they rest.
    bool coarseShadowsWhileMoving = false;

    float OrthographicSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    Mat4 WorldToClip() const;

    Vec2 WorldToScreen(Vec3 point) const;
    /// The point `depth` in front of the camera that shows at `point`.
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    Ray ScreenRay(Vec2 point) const;

private:
    void OnEnable() override;
};
