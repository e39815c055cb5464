#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Locale.h"

#include <algorithm>

namespace {

constexpr float kLineHeight = 1.22f;
constexpr float kSmallestShare = 0.15f;
constexpr float kSmallestShareBeforeCut = 0.75f;

// In ems.
struct Cell {
    Ref<Typeface::Glyph> glyph; ///< Empty for a line feed.
    float kerning = 0;
    bool mayBreakBefore = false;

    float Width() const { return glyph ? kerning + glyph->advance : 0; }
    bool IsBlank() const { return !glyph || glyph->text == " "; }
};

using Line = std::span<const Cell>;

std::vector<Cell> Shape(const std::string& text) {
    Typeface& typeface = Typeface::Get();
    std::vector<Cell> cells;
    for (const auto& grapheme : Locale::SplitGraphemes(text)) {
        Cell cell{.glyph = {}, .mayBreakBefore = grapheme.mayBreakBefore};
        if (grapheme.text != "\n")
            cell.glyph = typeface.Find(grapheme.text);
        if (cell.glyph && !cells.empty() && cells.back().glyph)
            cell.kerning = typeface.Kerning(*cells.back().glyph, *cell.glyph);
        cells.push_back(cell);
    }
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
            width = 0;
        } else if (width > limit && !cells[i].IsBlank() && lastChance > start) {
            endLine(lastChance);
            width = WidthOf(cells.subspan(start, i + 1 - start));
        }
    }
    lines.push_back(cells.subspan(start));
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    return {WidthOf(std::ranges::max(lines, {}, WidthOf)), 1 + kLineHeight * float(lines.size() - 1)};
}

void CutToFit(std::vector<Cell>& cells, float limit) {
    std::erase_if(cells, [](const Cell& cell) { return !cell.glyph; });
    float width = WidthOf(cells);
    if (width <= limit)
        return;
    const Cell ellipsis{Typeface::Get().Find("…")};
    for (; !cells.empty() && width + ellipsis.Width() > limit; cells.pop_back())
        width -= cells.back().Width();
    cells.push_back(ellipsis);
}

} // namespace

TextLayout TextLayout::Fit(const std::string& text, const Rect& area, float largestSize, Align align,
                           Overflow overflow) {
    const Vec2 room = area.Size();
    std::vector<Cell> cells = Shape(text);
    if (overflow == Overflow::Cut)
        CutToFit(cells, room.x / (largestSize * kSmallestShareBeforeCut));

    TextLayout layout{.glyphs = {}, .size = largestSize};
    std::vector<Line> lines;
    for (;; layout.size *= 0.96f) {
        lines = BreakLines(cells, overflow == Overflow::Wrap ? room.x / layout.size : kEverywhere.max.x);
        const Vec2 extent = Extent(lines) * layout.size;
        if ((extent.x <= room.x && extent.y <= room.y) || layout.size <= largestSize * kSmallestShare ||
            overflow == Overflow::Spill)
            break;
    }

    float baseline = area.Center().y + (Extent(lines).y - 1 - Typeface::kCapHeight) / 2 * layout.size;
    for (const Line line : lines) {
        float pen = area.min.x + (room.x - WidthOf(line) * layout.size) * float(align) / 2;
        for (const Cell& cell : line) {
            layout.glyphs.push_back({cell.glyph, {pen + cell.kerning * layout.size, baseline}});
            pen += cell.Width() * layout.size;
        }
        layout.end = {pen, baseline};
        baseline -= kLineHeight * layout.size;
    }
    return layout;
}
