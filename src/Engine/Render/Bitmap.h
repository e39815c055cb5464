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
    /// Throws on failure.
    void SavePng(const std::string& path) const;

    Pixels size{0};
    std::vector<Pixel> pixels;
};
