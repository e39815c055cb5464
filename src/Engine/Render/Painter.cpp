/*
 * Turns flat shapes into coloured, textured triangles, grouped in batches that share an atlas page
 * and a clip. Every shape ends in `Quad`, which alone appends vertices and reads `brush`, set by
 * the caller beforehand, for their place and colour. Rounded shapes and plain fills stretch disc
 * bitmaps that are drawn once and kept in the atlas. `BeginFrame` must come before a frame's
 * shapes; `Cut` and `BatchFrom` then set batch borders, so that a stretch of vertices can be drawn
 * apart.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Render/Atlas.h"

#include <algorithm>
#include <cmath>

namespace {

// Clear pixels around a disc, which give straight edges their smoothing too.
constexpr int kDiscMargin = 2;

constexpr int DiscRadius(int level) { return 2 << level; }

// Picks the smallest disc at least as large as asked, so that it is shrunk rather than blown up:
// 10 pixels give ceil(3.32) - 1 = 3, a disc of radius 16. Above 128 pixels the largest is
// stretched.
int DiscLevel(float radiusInPixels) {
    return std::clamp(int(std::ceil(std::log2(std::max(radiusInPixels, 1.f)))) - 1, 0, 6);
}

// Additive colours keep their light but get an alpha of 0, so both kinds can share a batch. The
// added half rounds, as the conversion to bytes cuts off.
glm::u8vec4 Premultiplied(Color color, bool additive) {
    const Vec4 c = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    return Vec4(Vec3(c) * c.a, additive ? 0 : c.a) * 255.f + 0.5f;
}

float FittedRadius(const Rect& area, float radius) {
    return std::min(radius, std::min(area.Size().x, area.Size().y) / 2);
}

} // namespace

Region Painter::Store(const Bitmap& bitmap) { return atlas_.Add(bitmap); }

void Painter::Quad(const Rect& area, const Region& region, const Gradient& fill, std::span<const Vec2> outline) {
    const Rect shown = area.Intersect(brush.crop);
    if (shown.IsEmpty() || !region)
        return;
    // `batchOpen_` is tested first because `batches_` may be empty while it is false.
    if (!batchOpen_ || batches_.back().page != region.page || batches_.back().clip != brush.clip) {
        batches_.push_back({region.page, brush.clip, int(vertices_.size())});
        atlas_.MarkUsed(*region.page);
        batchOpen_ = true;
    }
    const auto corner = [&](float x, float y) {
        // Measured over the whole area and not the cropped part, so a crop cuts the picture and
        // gradient without squeezing them. It runs downwards, as `uv` does, while y runs upwards.
        const Vec2 fraction = Vec2(x - area.min.x, area.max.y - y) / area.Size();
        const Color color = Lerp(fill.top, fill.bottom, fraction.y) * brush.tint;
        return Vertex{brush.toClip * Vec4(x, y, 0, 1), region.uv.At(fraction), Premultiplied(color, brush.additive)};
    };
    const std::size_t before = vertices_.size();
    // The fan is not cut to the crop, so a cropped area falls back to the rectangle. An outline of
    // 8 corners adds 6 triangles, 18 vertices.
    if (outline.size() >= 3 && shown == area) {
        // A fan of triangles, from the first corner.
        const auto at = [&](Vec2 fraction) {
            return corner(Lerp(area.min.x, area.max.x, fraction.x), Lerp(area.max.y, area.min.y, fraction.y));
        };
        const Vertex first = at(outline.front());
        for (std::size_t i = 1; i + 1 < outline.size(); ++i)
            vertices_.insert(vertices_.end(), {first, at(outline[i]), at(outline[i + 1])});
    } else {
        const Vertex bottomLeft = corner(shown.min.x, shown.min.y);
        const Vertex topRight = corner(shown.max.x, shown.max.y);
        vertices_.insert(vertices_.end(), {bottomLeft, corner(shown.min.x, shown.max.y), topRight, bottomLeft, topRight,
                                           corner(shown.max.x, shown.min.y)});
    }
    batches_.back().vertexCount += int(vertices_.size() - before);
}

void Painter::Sliced(const Rect& area, const Region& region, Vec2 border, Vec2 sourceBorder, const Gradient& fill) {
    if (area.IsEmpty())
        return;
    // Borders wider than half the area would cross: 8 on an area 10 wide becomes 5, which leaves
    // the middle column no width.
    border = glm::min(border, area.Size() / 2.f);
    const std::array edges{area.min, area.min + border, area.max - border, area.max};
    const std::array cuts{Vec2(0), sourceBorder, 1.f - sourceBorder, Vec2(1)};
    const auto shade = [&](float y) { return Lerp(fill.bottom, fill.top, (y - area.min.y) / area.Size().y); };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Quad({{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                 region.Part({{cuts[column].x, cuts[2 - row].y}, {cuts[column + 1].x, cuts[3 - row].y}}),
                 {shade(edges[row + 1].y), shade(edges[row].y)});
}

void Painter::Solid(const Rect& area, const Gradient& fill) {
    // A single point in the disc's middle, where it is fully covered, serves as plain white.
    Quad(area, Disc(2, false).Part({Vec2(0.5f), Vec2(0.5f)}), fill);
}

void Painter::Rounded(const Rect& area, float radius, const Gradient& fill) {
    radius = FittedRadius(area, radius);
    if (radius <= 0)
        return Solid(area, fill);
    const int level = DiscLevel(radius * brush.pixelsPerUnit);
    // The disc's clear rim, scaled like the disc, is added outside so that the round edge meets
    // the area's own. A radius of 10 on a disc of 16 gives 10 * 2 / 16 = 1.25.
    const float margin = radius * kDiscMargin / float(DiscRadius(level));
    Sliced({area.min - margin, area.max + margin}, Disc(level, false), Vec2(radius + margin), Vec2(0.5f), fill);
}

void Painter::RoundedHole(const Rect& area, float radius) {
    radius = FittedRadius(area, radius);
    const int level = DiscLevel(radius * brush.pixelsPerUnit);
    // Inverted, the rim is opaque, so it is cut off instead: 2 texels of a side of 36 at level 3,
    // or 1/18.
    const Vec2 margin(0.5f * kDiscMargin / float(DiscRadius(level) + kDiscMargin));
    Sliced(area, Disc(level, true).Part({margin, 1.f - margin}), Vec2(radius), Vec2(0.5f));
}

const Region& Painter::Disc(int level, bool inverted) {
    Region& region = discs_[inverted][level];
    // Also true again once the atlas has dropped the texture, and the disc is then redrawn.
    if (!region) {
        const int center = DiscRadius(level) + kDiscMargin;
        Bitmap disc(Pixels(2 * center));
        for (int y = 0; y < disc.size.y; ++y)
            for (int x = 0; x < disc.size.x; ++x) {
                const float distance = glm::length(Vec2(x - center, y - center) + 0.5f);
                const float cover = Clamp01(float(DiscRadius(level)) - distance + 0.5f);
                disc.At(x, y) = Bitmap::Pixel(Vec4((inverted ? 1 - cover : cover) * 255));
            }
        region = Store(disc);
    }
    return region;
}

void Painter::BeginFrame(std::chrono::milliseconds rasterizingBudget) {
    deadline_ = std::chrono::steady_clock::now() + rasterizingBudget;
    vertices_.clear();
    batches_.clear();
    batchOpen_ = false;
}

std::size_t Painter::Cut() {
    // Makes the next `Quad` open a batch even for the same page and clip, so the number returned
    // is that batch's place.
    batchOpen_ = false;
    return batches_.size();
}

// With one batch of 12 vertices, a `first` of 6 leaves two of 6 and returns 1; past the last
// vertex it returns the number of batches. `first` must begin a triangle, or the split tears it. A
// split moves later batches up by one place.
std::size_t Painter::BatchFrom(std::size_t first) {
    const auto holds = std::ranges::find_if(batches_, [&](const Batch& batch) {
        return std::size_t(batch.firstVertex) + std::size_t(batch.vertexCount) > first;
    });
    const auto place = std::size_t(holds - batches_.begin());
    if (holds == batches_.end() || std::size_t(holds->firstVertex) == first)
        return place;
    Batch rest = *holds;
    rest.firstVertex = int(first);
    rest.vertexCount = holds->firstVertex + holds->vertexCount - int(first);
    holds->vertexCount -= rest.vertexCount;
    batches_.insert(holds + 1, rest);
    return place + 1;
}
