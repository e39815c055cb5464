/*
 * Turns SDL surfaces into bitmaps with premultiplied alpha, and shrinks, trims, outlines or saves
 * them. Reduced, Trimmed and Outline leave their source as it is and return something empty when
 * there is nothing to work on. Outline does so too when a polygon would spare too little of the
 * rectangle.
 */
#include "Engine/Render/Bitmap.h"

#include <SDL_image.h>

#include <array>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    // Takes ownership, so the caller must not free the surface afterwards.
    const Surface source(surface, SDL_FreeSurface);
    if (!source)
        return {};
    Bitmap bitmap({source->w, source->h});
    SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4);
    // Colour is multiplied by alpha, in ints because the product outgrows a byte: 200 at alpha 128
    // becomes 25600 / 255 = 100. Reduced can then average all channels alike, with no colour
    // bleeding in from clear pixels.
    for (Pixel& pixel : bitmap.pixels)
        if (pixel.a != 255)
            pixel = Pixel(glm::ivec3(pixel) * int(pixel.a) / 255, pixel.a);
    return bitmap;
}

Bitmap Bitmap::Reduced(Pixels limit) const {
    if (IsEmpty())
        return {};
    // Each axis is clamped by itself to between 1 and the present size, so this never enlarges.
    Bitmap reduced(glm::clamp(limit, Pixels(1), size));
    const Vec2 step = Vec2(size) / Vec2(reduced.size);
    // The length of a source pixel that lies within a target pixel. At a step of 2.5, pixel 2
    // gives 0.5 to the target from 0 to 2.5 and its other 0.5 to the next.
    const auto share = [](int source, float from, float to) {
        return std::min(float(source + 1), to) - std::max(float(source), from);
    };
    for (int y = 0; y < reduced.size.y; ++y)
        for (int x = 0; x < reduced.size.x; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            // The cap keeps a rounding error from reaching past the last row or column.
            const Vec2 to = glm::min(from + step, Vec2(size));
            Vec4 sum(0);
            for (int v = int(from.y); float(v) < to.y; ++v)
                for (int u = int(from.x); float(u) < to.x; ++u)
                    sum += Vec4(At(u, v)) * (share(u, from.x, to.x) * share(v, from.y, to.y));
            // Adding 0.5 rounds, as the conversion to bytes cuts off the fraction; the cap keeps
            // 255.5 within range.
            reduced.At(x, y) = Pixel(glm::min(sum / (step.x * step.y) + 0.5f, 255.f));
        }
    return reduced;
}

Bitmap Bitmap::Trimmed(Pixels& corner) const {
    Pixels first = size;
    Pixels last(-1);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (At(x, y).a != 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
    // One pixel up and left of the first visible one, to leave a border.
    corner = first - 1;
    if (last.x < 0)
        return {};
    // One for the inclusive range and two for the border: visible columns 4 to 9 give a width of
    // 8, with `corner.x` at 3.
    Bitmap trimmed(last - first + 3);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            trimmed.At(x - corner.x, y - corner.y) = At(x, y);
    return trimmed;
}

// Encloses the texels in a convex polygon whose sides have fixed directions, by finding how far
// the texels reach along each side's normal and intersecting neighbouring sides. The corners are
// returned as fractions of the size.
std::vector<Vec2> Bitmap::Outline() const {
    using Point = glm::dvec2;
    std::array<Point, kOutlineSides> normals;
    for (int side = 0; side < kOutlineSides; ++side) {
        const double angle = 2 * std::numbers::pi * side / kOutlineSides;
        normals[side] = {std::cos(angle), std::sin(angle)};
    }
    // How far the texels reach along each normal. A texel's colour reaches a texel beyond it when filtered; one more
    // is spare for the rounding of where a pixel samples.
    std::array<double, kOutlineSides> reach;
    // Below any real reach, so the first texel found replaces it.
    reach.fill(-1e30);
    bool any = false;
    for (int y = 0; y < size.y; ++y) {
        const auto row = std::span(pixels).subspan(std::size_t(y) * size.x, size.x);
        const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel != Pixel(0); });
        if (first == row.end())
            continue;
        any = true;
        const auto last = std::find_if(row.rbegin(), row.rend(), [](Pixel pixel) { return pixel != Pixel(0); });
        // In a row, the first and the last texels reach furthest, at the corners of what they reach.
        for (const int x : {int(first - row.begin()), int(row.rend() - last) - 1})
            for (const Point corner :
                 {Point(x - 1, y - 1), Point(x + 2, y - 1), Point(x - 1, y + 2), Point(x + 2, y + 2)})
                for (int side = 0; side < kOutlineSides; ++side)
                    reach[side] =
                        std::max(reach[side], glm::dot(normals[side], glm::clamp(corner, Point(0), Point(size))));
    }
    if (!any)
        return {};
    // Each side touches what it encloses, so each meets the next at a corner, though some corners coincide.
    std::vector<Point> corners;
    for (int side = 0; side < kOutlineSides; ++side) {
        const int next = (side + 1) % kOutlineSides;
        const Point a = normals[side];
        const Point b = normals[next];
        // The point p where dot(a, p) and dot(b, p) equal the two reaches, by Cramer's rule. With
        // a = (1, 0), b = (0, 1) and reaches 5 and 3 it is (5, 3).
        const Point corner = Point(reach[side] * b.y - reach[next] * a.y, a.x * reach[next] - b.x * reach[side]) /
                             (a.x * b.y - a.y * b.x);
        if (corners.empty() || glm::distance(corners.back(), corner) > 1e-3)
            corners.push_back(glm::clamp(corner, Point(0), Point(size)));
    }
    // The corners form a ring, and the loop above has not compared the last with the first.
    while (corners.size() > 1 && glm::distance(corners.front(), corners.back()) <= 1e-3)
        corners.pop_back();
    // The shoelace formula; the absolute value below makes the winding irrelevant.
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        twiceArea += a.x * b.y - a.y * b.x;
    }
    const double whole = double(size.x) * size.y;
    const double spared = whole - std::abs(twiceArea) / 2;
    // Both a tenth of the area and kSparedByOutline must be spared: in 100 by 100, a polygon of
    // 9200 spares 800, short of 1000, and is dropped.
    if (corners.size() < 3 || spared < whole / 10 || spared < kSparedByOutline)
        return {};
    std::vector<Vec2> fractions;
    for (const Point corner : corners)
        fractions.push_back(Vec2(corner / Point(size)));
    return fractions;
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // At 32 bits a pixel SDL's rows have no padding, so one copy takes the whole image.
    if (surface)
        SDL_memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(Pixel));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
}
