#pragma once

#include "Engine/Text/Typeface.h"

enum class Align { Left, Center, Right };

/// What a text does when it is too long for its rectangle.
enum class Overflow {
    Shrink, ///< Stays on its lines and gets smaller.
    Wrap,   ///< Breaks into more lines, then gets smaller.
    Cut,    ///< Gets a little smaller, then ends in an ellipsis.
    Spill,  ///< Stays on its lines at its size and runs out of its rectangle, for something else to clip.
};

/// Glyphs placed in a rectangle, centred vertically.
struct TextLayout {
    struct Placed {
        Ref<Typeface::Glyph> glyph;
        Vec2 pen; ///< On the baseline.
    };

    static TextLayout Fit(const std::string& text, const Rect& area, float largestSize, Align align, Overflow overflow);

    std::vector<Placed> glyphs;
    float size = 0; ///< Of an em.
    Vec2 end{0};    ///< Where the pen stops.
};
