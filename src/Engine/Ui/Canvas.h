#pragma once

#include "Engine/Scene/Component.h"

/// The root of a piece of interface. It covers the screen and is at least 1080 by 1920 units large. Below
/// it, an object's world position is in those units from the middle of the screen, with y up.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// The canvas that `object` is on, or empty.
    static Ref<Canvas> Of(const Object& object) { return object.GetAbove<Canvas>(); }

    /// On screens taller than the reference: 0 keeps the reference's width, 1 its height.
    float matchWidthOrHeight = 0;
    /// How far in front of the camera the interface is taken to lie, for placing 3D things over it.
    float planeDistance = 7;

    float PixelsPerUnit() const;
    Vec2 ToScreen(Vec3 point) const;
    Vec3 FromScreen(Vec2 point) const;
    /// The screen rectangle around an object's own.
    Rect ScreenArea(const Object& object) const;
    /// Depth shows as a slight shift down the screen.
    Mat4 ToClip() const;
    /// Sizes the object to the screen. It happens every frame.
    void Fit();

private:
    void OnLayout() override { Fit(); }
    void OnCollect(DrawList& list) override;
};

/// A new root with a canvas, already sized. Higher orders are drawn on top.
Object& NewCanvas(std::string name, int order = 0);

/// Shows and lets press what is on and below its object only within the object's rectangle.
class ClipArea : public Component {
    void OnCollect(DrawList& list) override;
};
