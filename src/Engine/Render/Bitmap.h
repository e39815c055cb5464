#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

struct SDL_Surface;

/// Pixels with premultiplied alpha, rows from the top.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(Pixels extent) : size(extent), pixels(std::size_t(extent.x) * extent.y, Pixel(0)) {}
    /// Frees the surface; null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    /// Averaged down to at most `limit` on each side; never enlarged.
    Bitmap Reduced(Pixels limit) const;
    /// Cut down to what is drawn plus a clear border; `corner` gets where that starts in this one.
    Bitmap Trimmed(Pixels& corner) const;
    /// The corners, one after the other round it, of a convex polygon of at most `kOutlineSides` sides around every
    /// texel that is not clear, as far as filtering carries it, in fractions of the size from the top left. None
    /// where that spares less than a tenth of it or than `kSparedByOutline` texels: there a quad's two triangles
    /// cost less than the polygon's.
    std::vector<Vec2> Outline() const;
    static constexpr int kOutlineSides = 16;
    static constexpr int kSparedByOutline = 64 * 64;
    /// Throws on failure.
    void SavePng(const std::string& path) const;

    Pixels size{0};
    std::vector<Pixel> pixels;
};
