/*
 * A colour of four floats whose arithmetic works channel by channel, alpha included, and does not
 * clamp. Differences may therefore be negative, which `Lerp` relies on to blend towards a darker
 * colour.
 */
#pragma once

#include <cstdint>

/// Straight (not premultiplied) colour. Channels beyond 0 to 1 are drawn clamped.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // The shift binds tighter than the mask, so each byte is moved down first: 0xFF8000 gives red
    // 1, green 128/255 and blue 0.
    return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
