#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class Painter;

/// Something flat, drawn in its object's rectangle. Under a canvas it is part of the interface; anywhere
/// else it is a sprite in the world. Graphics draw in hierarchy order within their `SortOrder`.
class Graphic : public Component {
public:
    Color color;
    /// Under a canvas: presses on its rectangle stop here, however transparent it is.
    bool catchesPointer = false;

    virtual void Paint(Painter& painter) = 0;
    /// The scale worth rasterising for. It holds still while the object's own is being animated.
    float RasterScale();

protected:
    void OnCollect(DrawList& list) override;

private:
    float lastScale_ = 0;
    float rasterScale_ = 1;
    std::int64_t judgedFrame_ = -1;
};

/// Fades and mutes everything on and below its object.
class Group : public Component {
public:
    explicit Group(float startAlpha = 1) : alpha(startAlpha) {}

    float alpha;
    /// False lets presses pass through, as does being all but invisible.
    bool takesInput = true;

private:
    void OnCollect(DrawList& list) override;
};

/// Draws the graphics on and below its object after those of a lower order. The default order is 0.
class SortOrder : public Component {
public:
    explicit SortOrder(int value = 0) : order(value) {}

    int order;

private:
    void OnCollect(DrawList& list) override;
};

/// While enabled, lifts the models and world sprites on and below its object out of the field: they are
/// drawn over the interface up to the `OverlayLayer`, and cast no shadow.
class Overlay : public Component {
    void OnCollect(DrawList& list) override;
};

/// Marks the place in a canvas's order where lifted things are drawn. Without one they follow the field.
class OverlayLayer : public Component {
    void OnCollect(DrawList& list) override;
};

Tween ColorTo(Ref<Graphic> graphic, Color color, float seconds);
Tween FadeTo(Ref<Graphic> graphic, float alpha, float seconds);
Tween FadeTo(Ref<Group> group, float alpha, float seconds);
