#pragma once

#include "Engine/Render/Gl.h"
#include "Engine/Render/Painter.h"

/// One texture, filled shelf by shelf.
class AtlasPage : public Tracked {
public:
    explicit AtlasPage(Pixels extent) : size(extent), texture(extent, GL_RGBA8), serial(++count_) {}

    std::optional<Pixels> Reserve(Pixels wanted);

    const Pixels size;
    const Gl::Texture texture;
    std::int64_t lastUsed = 0;
    /// Never the same for two pages, unlike their addresses.
    const std::uint64_t serial;

private:
    static inline std::uint64_t count_ = 0;
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> shelves_;
};

/// Keeps rasterised pictures and glyphs on a few shared textures, so that most of a screen is one draw call.
class Atlas {
public:
    Region Add(const Bitmap& bitmap);
    void MarkUsed(AtlasPage& page) const { page.lastUsed = frame_; }
    /// Drops the longest unused pages while there are too many; their regions then read as empty.
    void BeginFrame();

private:
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::int64_t frame_ = 0;
};
