#include "Engine/Render/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    const Surface source(surface, SDL_FreeSurface);
    if (!source)
        return {};
    Bitmap bitmap({source->w, source->h});
    SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4);
    for (Pixel& pixel : bitmap.pixels)
        if (pixel.a != 255)
            pixel = Pixel(glm::ivec3(pixel) * int(pixel.a) / 255, pixel.a);
    return bitmap;
}

Bitmap Bitmap::Reduced(Pixels limit) const {
    if (IsEmpty())
        return {};
    Bitmap reduced(glm::clamp(limit, Pixels(1), size));
    const Vec2 step = Vec2(size) / Vec2(reduced.size);
    const auto share = [](int source, float from, float to) {
        return std::min(float(source + 1), to) - std::max(float(source), from);
    };
    for (int y = 0; y < reduced.size.y; ++y)
        for (int x = 0; x < reduced.size.x; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            const Vec2 to = glm::min(from + step, Vec2(size));
            Vec4 sum(0);
            for (int v = int(from.y); float(v) < to.y; ++v)
                for (int u = int(from.x); float(u) < to.x; ++u)
                    sum += Vec4(At(u, v)) * (share(u, from.x, to.x) * share(v, from.y, to.y));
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
    corner = first - 1;
    if (last.x < 0)
        return {};
    Bitmap trimmed(last - first + 3);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            trimmed.At(x - corner.x, y - corner.y) = At(x, y);
    return trimmed;
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface)
        SDL_memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(Pixel));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
}
