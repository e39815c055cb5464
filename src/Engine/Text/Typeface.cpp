/*
 * Picks a font for a piece of text, measures the text in ems and draws it into bitmaps that the
 * painter stores. Find runs Choose once for a new text and keeps the font and advance in glyphs_;
 * Kerning and Rasterize then work from that Glyph. Measuring and drawing share the same open
 * fonts, whose size and outline change between uses, so text fonts are measured and drawn after
 * Files::At has set both. Finished rasters are kept in the glyph and drawn again once their region
 * is gone.
 */
#include "Engine/Text/Typeface.h"

#include "Engine/Core/Log.h"

#include <SDL_ttf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace {

constexpr int kMeasuringSize = 256;
constexpr float kEmojiSide = 1.15f;
constexpr char16_t kShowAsEmoji = 0xFE0F;
constexpr std::array kIdeographic{USCRIPT_HAN, USCRIPT_HANGUL, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_BOPOMOFO};
constexpr const char* kIdeographicFont = "opentype/noto/NotoSansCJK-Bold.ttc";

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

std::string PathOf(const std::string& name) { return VELLORO_FONT_DIR "/" + name; }

FontFile Open(const std::string& name) {
    const std::string path = PathOf(name);
    FontFile font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    // Hinting would bend shapes to the pixel grid of one size. Without it, widths measured at
    // kMeasuringSize hold closely for rasters of other sizes.
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    else
        Log::Error("Cannot open the font {}: {}", path, TTF_GetError());
    return font;
}

Uint32 FirstCodePoint(const std::string& text) { return Uint32(icu::UnicodeString::fromUTF8(text).char32At(0)); }

Bitmap Render(TTF_Font* font, const std::string& text) {
    return font ? Bitmap::Take(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255})) : Bitmap();
}

// In ems, which is right only while the font stands at kMeasuringSize without an outline, so
// callers go through Files::At first.
float Width(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return float(width) / kMeasuringSize;
}

/// A few sizes serve all texts. Small ones are drawn larger than shown, to stay even between pixels.
int RasterSize(float pixels) {
    const float wanted = std::clamp(pixels * (pixels < 40 ? 1.5f : 1.1f), 8.f, 256.f);
    // Rounds up to a third of an octave, so that near sizes share a raster. For 30 pixels, wanted
    // is 45, log2 times 3 is 16.5, which becomes 17, and 2^(17/3) gives 50.
    return int(std::exp2(std::ceil(std::log2(wanted) * 3) / 3));
}

} // namespace

struct Typeface::Files {
    // Declared before the fonts, so it is destroyed after them: the fonts must be closed before
    // TTF_Quit.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    std::vector<FontFile> fonts;
    // The size and outline last set on the font of the same index, which lets At skip settings
    // that are already in place.
    std::vector<Pixels> states;
    std::map<UScriptCode, std::optional<Font>> byScript;
    std::vector<bool> shapesWords;

    Files() {
        // The order must match the enum Font, since a Font is an index into these vectors. A file
        // that fails to open still takes its slot, as null, so the numbers after it stay right.
        for (const char* name : {"opentype/mplus/Mplus2-Black.otf", "opentype/inter/Inter-Black.otf",
                                 "truetype/noto/NotoColorEmoji.ttf", "truetype/noto/NotoSans-Bold.ttf"})
            Add(Open(name), false);
    }

    Font Add(FontFile font, bool wholeWords) {
        fonts.push_back(std::move(font));
        states.emplace_back(kMeasuringSize, 0);
        shapesWords.push_back(wholeWords);
        return Font(fonts.size() - 1);
    }

    TTF_Font* Any(Font font) const { return fonts[std::size_t(font)].get(); }

    /// A text font, set to the size and outline.
    TTF_Font* At(Font font, int size, int outline = 0) {
        TTF_Font* file = Any(font);
        // A null file stops the test before the exchange. Otherwise the new state is recorded and
        // the font is touched only if size or outline differ.
        if (const Pixels state(size, outline); file && std::exchange(states[std::size_t(font)], state) != state) {
            TTF_SetFontOutline(file, outline);
            TTF_SetFontSize(file, size);
        }
        return file;
    }

    /// The script's own font, opened when first asked for; none for a script that has no font of its own.
    std::optional<Font> ForScript(UScriptCode script) {
        // The entry goes in empty before the search, so a script without a font is looked for just
        // once. It survives the recursive call below, because inserting into a std::map leaves
        // iterators valid.
        const auto [entry, isNew] = byScript.try_emplace(script);
        if (!isNew)
            return entry->second;
        // One collection serves the scripts of Chinese, Japanese and Korean, which share their ideographs.
        if (script != USCRIPT_HAN && std::ranges::find(kIdeographic, script) != kIdeographic.end())
            return entry->second = ForScript(USCRIPT_HAN);
        if (script == USCRIPT_HAN) {
            if (std::filesystem::exists(PathOf(kIdeographicFont)))
                if (FontFile font = Open(kIdeographicFont))
                    entry->second = Add(std::move(font), false);
            return entry->second;
        }
        // Builds the file name from ICU's long script name without underscores: Devanagari gives
        // NotoSansDevanagari-Bold.ttf. Regular is tried only where no Bold file exists.
        std::string name = uscript_getName(script);
        std::erase(name, '_');
        for (const char* weight : {"Bold", "Regular"}) {
            const std::string file = "truetype/noto/NotoSans" + name + "-" + weight + ".ttf";
            if (!std::filesystem::exists(PathOf(file)))
                continue;
            FontFile font = Open(file);
            if (!font)
                break;
            TTF_SetFontDirection(font.get(), uscript_isRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(font.get(), uscript_getShortName(script));
            // Marked as shaping whole words, which also makes Kerning return 0 for this font.
            entry->second = Add(std::move(font), true);
            break;
        }
        return entry->second;
    }
};

Typeface::Typeface() : files_(std::make_unique<Files>()) {}

Typeface::~Typeface() = default;

std::optional<Typeface::Font> Typeface::Choose(const std::string& grapheme) const {
    const auto wide = icu::UnicodeString::fromUTF8(grapheme);
    const UChar32 first = wide.char32At(0);
    const auto has = [&](Font font, UChar32 character) {
        return files_->Any(font) && TTF_GlyphIsProvided32(files_->Any(font), Uint32(character)) != 0;
    };
    // An accent that a font lacks would be a box beside its letter.
    const auto hasAll = [&](Font font) {
        // Steps by code point, not by UTF-16 unit, so surrogate pairs stay whole. Ignorable ones,
        // such as variation selectors and joiners, draw nothing themselves and need no glyph.
        for (int i = 0; i < wide.length(); i = wide.moveIndex32(i, 1))
            if (const UChar32 each = wide.char32At(i);
                !u_hasBinaryProperty(each, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !has(font, each))
                return false;
        return true;
    };
    // Characters that are emoji by default go to the emoji font, and so do those followed by
    // U+FE0F: a plain U+2764 heart is treated as text, but with the selector it becomes an emoji.
    if ((u_hasBinaryProperty(first, UCHAR_EMOJI_PRESENTATION) || wide.indexOf(kShowAsEmoji) >= 0) &&
        has(Font::Emoji, first))
        return Font::Emoji;
    // The main font has some Cyrillic letters but not all, and a word should not mix the two.
    if (uscript_hasScript(first, USCRIPT_CYRILLIC) && hasAll(Font::Fallback))
        return Font::Fallback;

    std::vector<Font> fonts{Font::Main, Font::Fallback};
    UErrorCode status = U_ZERO_ERROR;
    if (const UScriptCode script = uscript_getScript(first, &status);
        U_SUCCESS(status) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_LATIN)
        if (const auto own = files_->ForScript(script))
            fonts.push_back(*own);
    fonts.push_back(Font::Accents);
    // The first pass wants a font with the whole grapheme. If none has it, the second settles for
    // the first character alone and also allows the emoji font, so a letter may lose its mark but
    // still shows.
    for (const Font font : fonts)
        if (hasAll(font))
            return font;
    fonts.push_back(Font::Emoji);
    for (const Font font : fonts)
        if (has(font, first))
            return font;
    return std::nullopt;
}

bool Typeface::Covers(const std::string& grapheme) const { return Choose(grapheme).has_value(); }

bool Typeface::ShapesWords(Font font) const { return files_->shapesWords.at(std::size_t(font)); }

// Glyphs live in a std::map, whose elements do not move on insertion, so earlier references stay
// good. A text that no font covers falls to the main font, and if that font is not open its
// advance stays 0.
Typeface::Glyph& Typeface::Find(const std::string& grapheme) {
    const auto [entry, isNew] = glyphs_.try_emplace(grapheme);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.text = grapheme;
        glyph.font = Choose(grapheme).value_or(Font::Main);
        int advance = 0;
        const bool single = icu::UnicodeString::fromUTF8(grapheme).countChar32() == 1;
        if (glyph.font == Font::Emoji)
            glyph.advance = kEmojiSide;
        else if (TTF_Font* font = files_->At(glyph.font, kMeasuringSize); font && !single)
            glyph.advance = Width(font, grapheme); // As the letters and marks are placed together.
        else if (font &&
                 TTF_GlyphMetrics32(font, FirstCodePoint(grapheme), nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            glyph.advance = float(advance) / kMeasuringSize;
    }
    return glyph;
}

float Typeface::Kerning(const Glyph& left, const Glyph& right) {
    if (left.font != right.font || left.font == Font::Emoji || ShapesWords(left.font))
        return 0;
    // The pair's width less the two single widths, measured once and kept. A pair 300 pixels wide
    // of letters 160 and 150 wide gives -10 / 256, about -0.04 em. A font that did not open leaves
    // the 0.
    const auto [entry, isNew] = kerning_.try_emplace(left.text + right.text, 0.f);
    if (TTF_Font* font = isNew ? files_->At(left.font, kMeasuringSize) : nullptr)
        entry->second = Width(font, entry->first) - Width(font, left.text) - Width(font, right.text);
    return entry->second;
}

Typeface::Raster Typeface::Rasterize(Painter& painter, Glyph& glyph, float pixels, float outline) {
    const int size = RasterSize(pixels);
    // The outline is in ems: 0.08 at size 50 makes a rim of 4 pixels. A very thin one still gets
    // 1, since 0 here means the letter itself.
    const int rim = outline > 0 ? std::max(int(std::lround(outline * float(size))), 1) : 0;
    std::erase_if(glyph.rasters, [](const Raster& raster) { return !raster.region; });
    for (const Raster& raster : glyph.rasters)
        if (raster.size == size && raster.outline == rim)
            return raster;
    // A rim is placed by its letter.
    if (rim > 0 && !Rasterize(painter, glyph, pixels, 0).region)
        return {};
    // Nothing is kept when the painter declines, so a later call tries again.
    if (!painter.MayRasterize())
        return {};

    Bitmap bitmap;
    Rect area;
    Pixels corner(0);
    if (glyph.font == Font::Emoji) {
        bitmap = rim > 0 ? Bitmap() : DrawEmoji(glyph.text, int(float(size) * kEmojiSide));
        // As wide as the advance and centred on half the cap height: from 0.21 em below the
        // baseline to 0.94 above.
        area = Rect::Around(Vec2(kEmojiSide, kCapHeight) / 2.f, Vec2(kEmojiSide));
    } else if (rim > 0) {
        const Vec2 center = Rasterize(painter, glyph, pixels, 0).area.Center();
        // The rim grows evenly around the letter, so sharing its centre places it and the trimmed
        // corner is not needed.
        bitmap = Render(files_->At(glyph.font, size, rim), glyph.text).Trimmed(corner);
        area = Rect::Around(center, Vec2(bitmap.size) / float(size));
    } else if (TTF_Font* font = files_->At(glyph.font, size)) {
        bitmap = Render(font, glyph.text).Trimmed(corner);
        int left = 0;
        TTF_GlyphMetrics32(font, FirstCodePoint(glyph.text), &left, nullptr, nullptr, nullptr, nullptr);
        // Turns the trimmed bitmap's place into an offset from the pen, with y upward. With an
        // ascent of 50, 12 rows trimmed from the top and a height of 40, the bottom is at -2,
        // below the baseline. A negative left bearing starts the ink left of the pen.
        const Vec2 bottomLeft(corner.x + std::min(left, 0), TTF_FontAscent(font) - corner.y - bitmap.size.y);
        area = {bottomLeft / float(size), (bottomLeft + Vec2(bitmap.size)) / float(size)};
    }
    return glyph.rasters.emplace_back(size, rim, painter.Store(bitmap), bitmap.IsEmpty() ? Rect() : area);
}

Bitmap Typeface::DrawEmoji(const std::string& emoji, int side) const {
    Pixels corner(0);
    // Takes the font through Any, so the emoji font keeps the size it was opened with.
    const Bitmap drawn = Render(files_->Any(Font::Emoji), emoji).Trimmed(corner);
    Bitmap square(Pixels(std::max(drawn.size.x, drawn.size.y)));
    // Centres the shorter side: a drawing of 100 by 80 goes into a square of 100 with a margin of
    // 10 above and below.
    const Pixels margin = (square.size - drawn.size) / 2;
    for (int y = 0; y < drawn.size.y; ++y)
        for (int x = 0; x < drawn.size.x; ++x)
            square.At(x + margin.x, y + margin.y) = drawn.At(x, y);
    return square.Reduced(Pixels(side));
}
