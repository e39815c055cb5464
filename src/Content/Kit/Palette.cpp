/*
 * Turns a tone into its shades, and shades into the sprites and text styles that the widgets use.
 * Buttons and cards share the same two plates, a lip and a face over it, and buttons add a gloss
 * on top.
 */
#include "Content/Kit/Palette.h"

namespace {

// The lip plate begins `kLip` below the top and the face ends `kLip` above the bottom, so 14 units
// of lip stay visible under the face. Content centred on the face therefore has to sit `kLip / 2`
// higher than the middle of the box.
std::vector<Plate> LipAndFace(Tone tone, float radius) {
    const Shades shades = ShadesOf(tone);
    return {{shades.lip, radius, {0, kLip, 0, 0}, 1, radius + kLip},
            {{shades.top, shades.bottom}, radius, {0, 0, 0, kLip}}};
}

} // namespace

Shades ShadesOf(Tone tone) {
    // One row for each `Tone`, in the order of the enum, as top, bottom and lip. The index is not
    // checked, so a new tone needs its row here.
    static constexpr std::array<Shades, 7> kShades{{
        {Rgb(0x8BE83A), Rgb(0x3DB31C), Rgb(0x23760F)},
        {Rgb(0x58B4FF), Rgb(0x2A72F0), Rgb(0x17429E)},
        {Rgb(0xFFDF4F), Rgb(0xFFA41B), Rgb(0xB8650A)},
        {Rgb(0xFF7A6B), Rgb(0xE8353C), Rgb(0x9A1B28)},
        {Rgb(0xFFFBF0), Rgb(0xFFEBC8), Rgb(0xD9B27C)},
        {Rgb(0xB98BFF), Rgb(0x7B4BEA), Rgb(0x4A2799)},
        {Rgb(0xB9C0DC), Rgb(0x8790B8), Rgb(0x4F5886)},
    }};
    return kShades[std::size_t(tone)];
}

Sprite ButtonFace(Tone tone, float radius) {
    std::vector<Plate> plates = LipAndFace(tone, radius);
    const float side = radius * 0.25f;
    // Pushed last to lie over the face. The side margin follows the corner radius: 56 gives 14.
    plates.push_back({{kWhite.WithAlpha(0.36f), kWhite.WithAlpha(0.14f)}, radius * 0.8f, {side, 7, side, kLip}, 0.4f});
    return Sprites::Plates(std::move(plates));
}

Sprite CardFace(Tone tone, float radius) { return Sprites::Plates(LipAndFace(tone, radius)); }

Sprite Well(Color color, float radius) { return Sprites::Rounded(color, radius); }

Sprite Pill() { return Sprites::Rounded(kNavy.WithAlpha(0.82f), 1000); }

Sprite Backdrop(Color top, Color bottom) { return Sprites::Rounded({top, bottom}, 0); }

TextStyle Light(float size) { return {.size = size, .outline = kNavy}; }

TextStyle Light(float size, Tone tone) { return {.size = size, .outline = ShadesOf(tone).lip}; }

TextStyle Ink(float size) { return {.size = size, .color = kBrown}; }
