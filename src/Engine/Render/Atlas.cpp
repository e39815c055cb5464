/*
 * Packs bitmaps into shared textures and returns their regions as fractions of the page. Add pads
 * a bitmap, tries the newest page first and opens another if none has room. BeginFrame drops pages
 * by the frame stamp that MarkUsed leaves on them.
 */
#include "Engine/Render/Atlas.h"

#include <algorithm>

namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 400;
constexpr int kBudgetInPages = 6;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour and tiles meet cleanly.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y)
        for (int x = 0; x < padded.size.x; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
    return padded;
}

} // namespace

std::optional<Pixels> AtlasPage::Reserve(Pixels wanted) {
    // A shelf refuses pieces much lower than itself, which would waste its height: one 45 high
    // takes 28, as 28 * 3 / 2 + 4 = 46, but not 27, which gives 44.
    for (Shelf& shelf : shelves_)
        if (wanted.y <= shelf.height && wanted.y * 3 / 2 + 4 >= shelf.height && shelf.used + wanted.x <= size.x)
            return Pixels(std::exchange(shelf.used, shelf.used + wanted.x), shelf.top);
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + wanted.y > size.y || wanted.x > size.x)
        return std::nullopt;
    // An eighth is added for slightly taller pieces to come, as far as the page allows: 40 opens a
    // shelf of 45.
    shelves_.push_back({top, std::min(wanted.y + wanted.y / 8, size.y - top), wanted.x});
    return Pixels(0, top);
}

Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap.IsEmpty() ? Bitmap(Pixels(1)) : bitmap);
    const bool shared = std::max(padded.size.x, padded.size.y) <= kLargestShared;

    AtlasPage* page = nullptr;
    std::optional<Pixels> corner;
    for (auto each = pages_.rbegin(); shared && !corner && each != pages_.rend(); ++each) {
        page = each->get();
        corner = page->Reserve(padded.size);
    }
    // A new page always has room: a shared piece is at most 400 a side, and a larger one gets a
    // page of its own size.
    if (!corner) {
        page = pages_.emplace_back(std::make_unique<AtlasPage>(shared ? Pixels(kPageSide) : padded.size)).get();
        corner = page->Reserve(padded.size);
    }

    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, padded.size.x, padded.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    MarkUsed(*page);
    // Leaves the padding out: 10 pixels padded to 12 at corner 0 span 1 to 11.
    return {page, {Vec2(*corner + 1) / Vec2(page->size), Vec2(*corner + padded.size - 1) / Vec2(page->size)}};
}

void Atlas::BeginFrame() {
    std::int64_t pixels = 0;
    for (const auto& page : pages_)
        pixels += std::int64_t(page->size.x) * page->size.y;
    if (pixels > std::int64_t(kBudgetInPages) * kPageSide * kPageSide) {
        // At most one page goes per call, and none that was used in the frame just ended, even
        // over budget.
        const auto oldest = std::ranges::min_element(pages_, {}, [](const auto& page) { return page->lastUsed; });
        if ((*oldest)->lastUsed < frame_)
            pages_.erase(oldest);
    }
    ++frame_;
}
