// Pictures for images and particles. All are rasterised at the size shown.
#pragma once

#include "Engine/Render/Painter.h"

#include <string>

class Picture {
public:
    explicit Picture(std::string pictureName) : name(std::move(pictureName)) {}
    virtual ~Picture() = default;

    /// Width over height; 0 for one that suits any shape.
    virtual float Aspect() const { return 0; }
    virtual void Paint(Painter& painter, const Rect& area) const = 0;

    const std::string name; ///< The last segment of its path.
};

using Sprite = std::shared_ptr<const Picture>;

/// One rounded rectangle of a layered picture.
struct Plate {
    Gradient fill;
    float radius = 0;
    Vec4 inset{0};         ///< Left, top, right, bottom.
    float heightShare = 1; ///< Of what the insets leave, from the top.
    /// Above 0, only this much of its lower edge is painted: the rest would be covered anyway.
    float shownFromBottom = 0;
};

namespace Sprites {

/// What was registered under `path`, or else "assets/Pictures/<path>.svg"; null when there is neither.
Sprite Find(const std::string& path);
/// `Find`, except that a missing picture is logged and gives one that shows nothing.
Sprite Load(const std::string& path);
void Register(const std::string& path, Sprite sprite);
/// The names of the folder's pictures, sorted.
std::vector<std::string> List(const std::string& folder);

/// An SVG whose corners (`sourceBorder` of it, drawn `border` wide) keep their shape at any size.
Sprite Sliced(const std::string& path, float sourceBorder, float border);
/// A glyph of the colour emoji font; sharp up to about 260 canvas units.
Sprite Emoji(const std::string& emoji, const std::string& name = "");
/// The model at `path` (see Model.h), seen from the front.
Sprite OfModel(const std::string& path, const std::string& name = "");
/// Rounded rectangles, first to last. They cost nothing to make or to resize.
Sprite Plates(std::vector<Plate> plates);
inline Sprite Rounded(Gradient fill, float radius) { return Plates({{fill, radius}}); }

} // namespace Sprites
