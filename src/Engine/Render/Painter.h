#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Bitmap.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Atlas;
class AtlasPage;
struct Mesh;

/// Where a bitmap lies on a texture. It reads as empty once the texture has been dropped.
struct Region {
    Ref<AtlasPage> page;
    Rect uv; ///< `min` is the top left.

    explicit operator bool() const { return bool(page); }
    /// A piece of it, in fractions from the top left.
    Region Part(const Rect& fraction) const { return {page, {uv.At(fraction.min), uv.At(fraction.max)}}; }
};

/// A vertical blend.
struct Gradient {
    Gradient(Color flat = kWhite) : top(flat), bottom(flat) {}
    Gradient(Color upper, Color lower) : top(upper), bottom(lower) {}

    Color top;
    Color bottom;
};

/// Records flat graphics, for the renderer to draw in few calls. Coordinates are the current graphic's own.
class Painter {
public:
    struct Vertex {
        Vec3 position; ///< In clip space.
        Vec2 uv;
        glm::u8vec4 color;
    };
    struct Batch {
        Ref<AtlasPage> page;
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
    };
    /// Set afresh for each graphic, which may change it as it paints.
    struct Brush {
        Mat4 toClip{1};
        Color tint;
        float pixelsPerUnit = 1; ///< The resolution worth rasterising at.
        Rect clip = kEverywhere; ///< On the screen.
        Rect crop = kEverywhere; ///< In the graphic's coordinates.
        bool additive = false;
    };
    using Portraitist = std::function<Bitmap(const Mesh&, int side)>;

    Painter(Atlas& atlas, Portraitist portraitist) : portrait(std::move(portraitist)), atlas_(atlas) {}

    Brush brush;
    const Portraitist portrait; ///< Draws a model into a square bitmap.

    /// False once this frame has spent its time on new bitmaps; what is still missing waits for the next.
    bool MayRasterize() const { return std::chrono::steady_clock::now() < deadline_; }
    Region Store(const Bitmap& bitmap);
    /// An empty region paints nothing. Given the `outline` of its bitmap (`Bitmap::Outline`) and a crop that leaves
    /// the area whole, only what lies within that outline is painted: the clear texels around it neither cost a
    /// renderer nor count as painted.
    void Quad(const Rect& area, const Region& region, const Gradient& fill = {}, std::span<const Vec2> outline = {});
    /// Keeps the corners (`border` wide, `sourceBorder` of the region) and stretches the rest.
    void Sliced(const Rect& area, const Region& region, Vec2 border, Vec2 sourceBorder, const Gradient& fill = {});
    void Solid(const Rect& area, const Gradient& fill = {});
    /// The radius stops at half the shorter side.
    void Rounded(const Rect& area, float radius, const Gradient& fill = {});
    /// Fills the corners that `Rounded` leaves out.
    void RoundedHole(const Rect& area, float radius);

    // For the renderer.
    void BeginFrame(std::chrono::milliseconds rasterizingBudget);
    /// Ends the current batch and returns the number so far.
    std::size_t Cut();
    /// Makes a batch start at vertex `first`, splitting the one that holds it, and returns that batch's place.
    std::size_t BatchFrom(std::size_t first);
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    /// Those recorded from `first` on, to be moved before they are drawn.
    std::span<Vertex> VerticesFrom(std::size_t first) { return std::span(vertices_).subspan(first); }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    const Region& Disc(int level, bool inverted);

    Atlas& atlas_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    bool batchOpen_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::array<std::array<Region, 7>, 2> discs_;
};
