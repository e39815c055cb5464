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

/// Glyphs placed in a rectangle, centred vertically, each line in the order of reading: right-to-left words stand
/// from right to left.
struct TextLayout {
    struct Placed {
        Ref<Typeface::Glyph> glyph;
        Vec2 pen;              ///< On the baseline.
        std::size_t first = 0; ///< The first of the text's characters that it shows.
        std::size_t count = 1; ///< A word drawn whole shows more than one.
        float width = 0;       ///< From the pen.
        bool rightToLeft = false;
    };

    static TextLayout Fit(const std::string& text, const Rect& area, float largestSize, Align align, Overflow overflow);

    /// Where a caret stands before the character at `position`; past the last, `gap` beyond it.
    float CaretX(std::size_t position, float gap) const;

    std::vector<Placed> glyphs;
    float size = 0; ///< Of an em.
    Vec2 end{0};    ///< Where the pen stops.
};
