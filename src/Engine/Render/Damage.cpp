#include "Engine/Render/Damage.h"

#include <algorithm>
#include <cstring>

namespace {

/// Two rectangles are drawn as one where that one is no larger than this many times both and `kSlack` pixels more.
/// A rectangle is sent only the triangles that reach into it, so one more costs little but its draws, while what
/// one around both adds costs by the pixel.
constexpr float kLarger = 1.1f;
constexpr float kSlack = 32 * 32;

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

float Size(const Rect& area) { return area.Size().x * area.Size().y; }

} // namespace

void Damage::Add(Rect area) {
    if (whole_ || area.IsEmpty())
        return;
    for (std::size_t i = 0; i < count_;)
        if (const Rect both = Union(area, areas_[i]); Size(both) <= (Size(area) + Size(areas_[i])) * kLarger + kSlack) {
            area = both;
            areas_[i] = areas_[--count_];
            i = 0;
        } else {
            ++i;
        }
    if (count_ == areas_.size()) {
        Rect& nearest = *std::ranges::min_element(std::span(areas_).first(count_), {}, [&](const Rect& each) {
            return Size(Union(area, each)) - Size(each);
        });
        area = Union(area, nearest);
        nearest = areas_[--count_];
        return Add(area);
    }
    areas_[count_++] = area;
}

Damage Compare(std::span<const Painted> last, std::span<const Painted> now) {
    Damage damage;
    for (std::size_t i = 0; i < std::max(now.size(), last.size()) && !damage.IsAll(); ++i) {
        const Painted* is = i < now.size() ? &now[i] : nullptr;
        const Painted* was = i < last.size() ? &last[i] : nullptr;
        if (is && was && is->look == was->look && is->inField == was->inField)
            continue;
        for (const Painted* each : {is, was})
            if (each && each->inField && !each->area.IsEmpty())
                damage.All();
            else if (each)
                damage.Add(each->area);
    }
    return damage;
}

std::uint64_t Mixed(std::uint64_t hash, std::span<const std::byte> bytes) {
    const auto step = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0x100000001b3;
        hash ^= hash >> 32;
    };
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, &bytes[i], sizeof word);
        step(word);
    }
    for (; i < bytes.size(); ++i)
        step(std::uint64_t(bytes[i]));
    return hash;
}
