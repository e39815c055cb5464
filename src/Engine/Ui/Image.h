#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Sprite.h"

class Material;

/// A sprite in its object's rectangle; without one, a plain rectangle of its colour.
class Image : public Graphic {
public:
    enum class Fit { Contain, Stretch, Cover };

    explicit Image(Sprite shown = nullptr, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

    Sprite sprite;
    Fit fit = Fit::Contain;
    bool flipX = false;
    /// The share that is shown, from the left, or from the bottom with `fillsUpward`.
    float fillAmount = 1;
    bool fillsUpward = false;
    bool additive = false;
    std::shared_ptr<const Material> material;

    void Paint(Painter& painter) override;
};

/// Fills its object's rectangle with its colour, but for a rounded hole where the object `hole` is.
class CutOut : public Graphic {
public:
    Ref<Object> hole;
    float radius = 40;

    void Paint(Painter& painter) override;
};
