// The game's colours, surfaces and lettering.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Text.h"

enum class Tone { Green, Blue, Gold, Red, Cream, Violet, Grey };

struct Shades {
    Color top;
    Color bottom;
    Color lip;
};

Shades ShadesOf(Tone tone);

inline constexpr Color kNavy = Rgb(0x16235E);
inline constexpr Color kBrown = Rgb(0x5C3A1A);
inline constexpr Color kSand = Rgb(0xF3DBAE); ///< A recess in cream.

/// How far the darker lip shows below a surface.
inline constexpr float kLip = 14;

Sprite ButtonFace(Tone tone, float radius = 56); ///< Gradient, gloss and lip.
Sprite CardFace(Tone tone, float radius = 40);   ///< Gradient and lip.
Sprite Well(Color color = kSand, float radius = 40);
Sprite Pill(); ///< The dark capsule behind counters and timers.
/// Fills a popup's panel, as its `specialAlpha`.
Sprite Backdrop(Color top, Color bottom);

TextStyle Light(float size);            ///< White with a navy outline, for any coloured ground.
TextStyle Light(float size, Tone tone); ///< White, outlined in the lip colour of the surface under it.
TextStyle Ink(float size);              ///< Brown, for cream.
