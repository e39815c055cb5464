/*
 * Keeps a caption's words and a cached layout in step, and paints the glyphs from that layout. New
 * words or a style only drop the cache; Layout() fits the words again when next asked, so several
 * changes between two paints cost one fit.
 */
#include "Engine/Ui/Text.h"

Text::Text(Caption caption, const TextStyle& style) {
    SetStyle(style);
    SetText(std::move(caption));
}

void Text::SetText(Caption caption) {
    caption_ = std::move(caption);
    Refresh();
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    layout_.reset();
}

void Text::OnCreate() {
    Localization::OnLanguageChanged.Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void Text::Refresh() {
    if (std::string words = caption_.Words(); words != words_) {
        words_ = std::move(words);
        layout_.reset();
    }
}

const TextLayout& Text::Layout() {
    // A moved or resized rectangle also makes the cached layout stale.
    if (const Rect& area = object().Area(); !layout_ || laidOutIn_ != area) {
        laidOutIn_ = area;
        layout_ = TextLayout::Fit(words_, area, style_.size, style_.align, style_.overflow);
    }
    return *layout_;
}

void Text::Paint(Painter& painter) {
    const TextLayout& layout = Layout();
    const float pixels = layout.size * painter.brush.pixelsPerUnit;
    // Copied first, because each pass overwrites the brush's tint.
    const Color face = painter.brush.tint;
    const auto pass = [&](Color tint, float outline, float drop) {
        for (const TextLayout::Placed& placed : layout.glyphs) {
            Typeface::Glyph& glyph = *placed.glyph;
            const auto raster = Typeface::Get().Rasterize(painter, glyph, pixels, outline);
            const Vec2 origin(placed.pen.x, placed.pen.y - drop * layout.size);
            // Emoji keep their own colours and take only the alpha.
            painter.brush.tint = glyph.font == Typeface::Font::Emoji ? kWhite.WithAlpha(tint.a) : tint;
            painter.Quad({origin + raster.area.min * layout.size, origin + raster.area.max * layout.size},
                         raster.region);
        }
    };
    // With the face at alpha 0.5, an opaque outline is painted at 0.25.
    if (style_.outline.a > 0) {
        // Overlapping rims would show through one another while fading, so they fade sooner than the letters.
        const Color rim = style_.outline.WithAlpha(style_.outline.a * face.a * face.a);
        // Back to front: the lowered rim, the rim in place, then the letters over both.
        pass(rim, style_.outlineWidth, style_.outlineWidth * 0.55f);
        pass(rim, style_.outlineWidth, 0);
    }
    pass(face, 0, 0);
}
