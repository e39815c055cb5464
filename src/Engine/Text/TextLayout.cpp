/*
 * Turns a text into glyphs placed inside a rectangle, shrinking it until it fits. The text is
 * shaped once into cells measured in ems; each size tried then only divides the room by the size
 * and breaks the lines again. Cells stay in reading order through cutting and breaking, and are
 * put in visual order only when they are placed. Lines are views into the cell vector, which must
 * not change once they are made.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Locale.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// Between baselines: at size 20 they are 24.4 apart.
constexpr float kLineHeight = 1.22f;
constexpr float kSmallestShare = 0.15f;
// The size, as a share of the largest, that a text is assumed to shrink to before it loses
// characters.
constexpr float kSmallestShareBeforeCut = 0.75f;

// In ems.
struct Cell {
    Ref<Typeface::Glyph> glyph; ///< Empty for a line feed.
    // Space before the glyph, against the cell before it.
    float kerning = 0;
    bool mayBreakBefore = false;
    std::size_t first = 0; ///< Of the text's characters.
    // More than one when a whole run of letters is drawn as one glyph.
    std::size_t count = 1;
    UBiDiLevel level = 0; ///< Odd from right to left.

    float Width() const { return glyph ? kerning + glyph->advance : 0; }
    bool IsBlank() const { return !glyph || glyph->text == " "; }
};

using Line = std::span<const Cell>;

/// The direction of each character, the paragraph's taken from its first letter that has one.
std::vector<UBiDiLevel> LevelsOf(const std::vector<Locale::Grapheme>& graphemes) {
    icu::UnicodeString wide;
    std::vector<int> starts;
    for (const auto& grapheme : graphemes) {
        // ICU counts UTF-16 units and a character may take several: "a😀b" starts at 0, 1 and 3.
        starts.push_back(wide.length());
        wide += icu::UnicodeString::fromUTF8(grapheme.text);
    }
    // Left to right, which stands if ICU fails.
    std::vector<UBiDiLevel> levels(graphemes.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    ubidi_setPara(bidi.get(), wide.getBuffer(), wide.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_SUCCESS(status))
        for (std::size_t i = 0; i < graphemes.size(); ++i)
            levels[i] = ubidi_getLevelAt(bidi.get(), starts[i]);
    return levels;
}

std::vector<Cell> Shape(const std::string& text) {
    Typeface& typeface = Typeface::Get();
    const auto graphemes = Locale::SplitGraphemes(text);
    const auto levels = LevelsOf(graphemes);
    std::vector<Cell> cells;
    std::string word; // Of the last cell, while its letters are drawn together.
    for (std::size_t i = 0; i < graphemes.size(); ++i) {
        const auto& grapheme = graphemes[i];
        Cell cell{.glyph = {}, .mayBreakBefore = grapheme.mayBreakBefore, .first = i, .level = levels[i]};
        if (grapheme.text != "\n")
            cell.glyph = typeface.Find(grapheme.text);
        Cell* last = cells.empty() ? nullptr : &cells.back();
        // In fonts that shape words, letters join the last cell while font and direction stay the
        // same and no line may break between them. Three such letters end up as one cell with a
        // count of 3, whose glyph is looked up again for the longer word each time. Breaking and
        // cutting therefore take such a run whole.
        if (last && last->glyph && cell.glyph && !cell.mayBreakBefore && last->level == cell.level &&
            last->glyph->font == cell.glyph->font && typeface.ShapesWords(cell.glyph->font)) {
            word += grapheme.text;
            last->glyph = typeface.Find(word);
            ++last->count;
            continue;
        }
        word = grapheme.text;
        if (cell.glyph && last && last->glyph)
            cell.kerning = typeface.Kerning(*last->glyph, *cell.glyph);
        cells.push_back(cell);
    }
    return cells;
}

/// The line's cells from left to right.
std::vector<const Cell*> InVisualOrder(Line line) {
    std::vector<UBiDiLevel> levels;
    for (const Cell& cell : line)
        levels.push_back(cell.level);
    std::vector<int32_t> order(line.size());
    // Gives the index in reading order for each place from the left: levels 0 0 1 1 become 0 1 3
    // 2.
    ubidi_reorderVisual(levels.data(), int32_t(levels.size()), order.data());
    std::vector<const Cell*> cells;
    for (const int32_t index : order)
        cells.push_back(&line[std::size_t(index)]);
    return cells;
}

float WidthOf(Line line) {
    float width = 0;
    for (const Cell& cell : line)
        width += cell.Width();
    return width;
}

/// A word longer than `limit` stays whole.
std::vector<Line> BreakLines(Line cells, float limit) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastChance = 0;
    // Blanks at the end, the line feed among them, are dropped from the line but still skipped, so
    // the next one starts after them.
    const auto endLine = [&](std::size_t end) {
        Line line = cells.subspan(start, end - start);
        while (!line.empty() && line.back().IsBlank())
            line = line.first(line.size() - 1);
        lines.push_back(line);
        start = end;
    };
    float width = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].mayBreakBefore)
            lastChance = i;
        width += cells[i].Width();
        if (!cells[i].glyph) {
            endLine(i + 1);
            // With cells one em wide and a limit of 4, "aa bb" passes the limit at its last "b".
            // The line ends before the first "b", and the width is summed anew to 2 for what has
            // moved down. A blank beyond the limit breaks nothing, and without a chance since
            // `start` the line runs on.
            width = 0;
        } else if (width > limit && !cells[i].IsBlank() && lastChance > start) {
            endLine(lastChance);
            width = WidthOf(cells.subspan(start, i + 1 - start));
        }
    }
    // Added even when empty, so there is at least one line, which `Extent` relies on. This one
    // keeps its trailing blanks.
    lines.push_back(cells.subspan(start));
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    // The first line counts one em and each further one 1.22, so three lines are 3.44 high.
    return {WidthOf(std::ranges::max(lines, {}, WidthOf)), 1 + kLineHeight * float(lines.size() - 1)};
}

void CutToFit(std::vector<Cell>& cells, float limit) {
    // Without line feeds the text stays on one line.
    std::erase_if(cells, [](const Cell& cell) { return !cell.glyph; });
    float width = WidthOf(cells);
    if (width <= limit)
        return;
    Cell ellipsis{Typeface::Get().Find("…")};
    // Twelve cells of one em with a limit of 10 and an ellipsis of one em lose three, which leaves
    // 9 + 1. If not even the ellipsis fits, it remains alone.
    for (; !cells.empty() && width + ellipsis.Width() > limit; cells.pop_back())
        width -= cells.back().Width();
    // It ends the text in the text's direction.
    if (!cells.empty())
        ellipsis.level = cells.back().level;
    cells.push_back(ellipsis);
}

} // namespace

TextLayout TextLayout::Fit(const std::string& text, const Rect& area, float largestSize, Align align,
                           Overflow overflow) {
    const Vec2 room = area.Size();
    std::vector<Cell> cells = Shape(text);
    // With a room of 300 and a largest size of 40 the limit is 300 / 30 = 10 ems; the loop below
    // then finds the size at which the result fits.
    if (overflow == Overflow::Cut)
        CutToFit(cells, room.x / (largestSize * kSmallestShareBeforeCut));

    TextLayout layout{.glyphs = {}, .size = largestSize};
    std::vector<Line> lines;
    // From 100 the sizes go 100, 96, 92.16 and so on. The first at or below 15 is taken even if
    // the text still does not fit, so the loop ends.
    for (;; layout.size *= 0.96f) {
        lines = BreakLines(cells, overflow == Overflow::Wrap ? room.x / layout.size : kEverywhere.max.x);
        const Vec2 extent = Extent(lines) * layout.size;
        if ((extent.x <= room.x && extent.y <= room.y) || layout.size <= largestSize * kSmallestShare ||
            overflow == Overflow::Spill)
            break;
    }

    // Centres the block from the top of the first line's capitals to the last baseline. y grows
    // upwards, so later lines are subtracted.
    float baseline = area.Center().y + (Extent(lines).y - 1 - Typeface::kCapHeight) / 2 * layout.size;
    for (const Line line : lines) {
        float pen = area.min.x + (room.x - WidthOf(line) * layout.size) * float(align) / 2;
        for (const Cell* cell : InVisualOrder(line)) {
            // Kerning is between neighbours in reading order, and only fonts read from left to right have it.
            const bool rightToLeft = cell->level % 2 == 1;
            const float kerning = rightToLeft ? 0 : cell->kerning * layout.size;
            const float width = cell->glyph ? cell->glyph->advance * layout.size : 0;
            layout.glyphs.push_back({.glyph = cell->glyph,
                                     .pen = {pen + kerning, baseline},
                                     .first = cell->first,
                                     .count = cell->count,
                                     .width = width,
                                     .rightToLeft = rightToLeft});
            pen += kerning + width;
        }
        // The last line's value remains. With no glyphs it is where the text would start, and
        // `CaretX` falls back on it.
        layout.end = {pen, baseline};
        baseline -= kLineHeight * layout.size;
    }
    return layout;
}

float TextLayout::CaretX(std::size_t position, float gap) const {
    const Placed* last = nullptr;
    for (const Placed& each : glyphs) {
        if (position >= each.first && position < each.first + each.count) {
            // Inside a joined run the width is shared evenly. For a run of three, 30 wide with its
            // pen at 100, the second character's caret is at 110, or at 120 from right to left.
            const float into = each.width * float(position - each.first) / float(each.count);
            return each.rightToLeft ? each.pen.x + each.width - into : each.pen.x + into;
        }
        // Glyphs are in visual order, so the last one read is the one with the highest `first`,
        // not the last in the list. A position that no glyph covers goes on its far side in
        // reading direction, `gap` away.
        if (!last || each.first > last->first)
            last = &each;
    }
    if (!last)
        return end.x + gap;
    return last->rightToLeft ? last->pen.x - gap : last->pen.x + last->width + gap;
}
