#pragma once

#include "Engine/Core/PerRun.h"
#include "Engine/Render/Painter.h"

#include <map>
#include <string>

/// The game's one heavy typeface, with its fallbacks for Cyrillic and emoji, and for whatever else a player may
/// type: accents on any letter and the other scripts, each with a font of its own. Lengths are in ems.
class Typeface {
public:
    static constexpr float kCapHeight = 0.73f;

    /// Past `Emoji` come the fonts for other scripts, numbered as they are first needed.
    enum class Font { Main, Fallback, Emoji, Accents };
    struct Raster {
        int size = 0;
        int outline = 0;
        Region region;
        Rect area; ///< From the pen on the baseline.
    };
    struct Glyph : Tracked {
        std::string text; ///< A character, or a word of a script whose letters change with their neighbours.
        Font font = Font::Main;
        float advance = 0;
        std::vector<Raster> rasters;
    };

    static Typeface& Get() { return PerRun<Typeface>(); }
    /// A font that cannot be opened is logged, and its glyphs are blank.
    Typeface();
    ~Typeface();

    /// Whether some font can show the character.
    bool Covers(const std::string& grapheme) const;
    /// Whether the letters of the font's script join or change with their neighbours, so that a word is drawn whole.
    bool ShapesWords(Font font) const;
    /// The reference stays valid for the run.
    Glyph& Find(const std::string& grapheme);
    float Kerning(const Glyph& left, const Glyph& right);
    /// The glyph for a font of `pixels` on screen; with `outline` above 0, its rim of that width.
    Raster Rasterize(Painter& painter, Glyph& glyph, float pixels, float outline);
    /// Square, and at most `side` pixels wide.
    Bitmap DrawEmoji(const std::string& emoji, int side) const;

private:
    struct Files;

    std::optional<Font> Choose(const std::string& grapheme) const;

    std::unique_ptr<Files> files_;
    std::map<std::string, Glyph> glyphs_;
    std::map<std::string, float> kerning_;
};
