/*
 * Draws from one per-run engine and shapes its raw 64-bit numbers with plain arithmetic. Each draw
 * moves the engine on, so adding or reordering draws changes those that follow, until `Seed` or
 * `StartStream` seeds it again.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/PerRun.h"

#include <fmt/core.h>

#include <map>
#include <random>

namespace {

struct Draws {
    // The standard fixes this engine's output and how a seed sequence seeds it, but not the distributions', so those
    // are spelled out below.
    std::mt19937_64 engine;
    std::uint64_t seed = 0;
    std::map<std::uint64_t, std::uint32_t> streamsStarted;
};

std::uint64_t Next() { return PerRun<Draws>().engine(); }

} // namespace

void Random::Seed(std::uint64_t seed) {
    Draws& draws = PerRun<Draws>();
    draws.engine.seed(seed);
    draws.seed = seed;
    draws.streamsStarted.clear();
}

void Random::StartStream(std::uint64_t key) {
    Draws& draws = PerRun<Draws>();
    const auto low = [](std::uint64_t value) { return std::uint32_t(value); };
    // A seed sequence keeps only 32 bits of each value, so the seed and key go in as halves.
    std::seed_seq stream{low(draws.seed), low(draws.seed >> 32), low(key), low(key >> 32), draws.streamsStarted[key]++};
    draws.engine.seed(stream);
}

int Random::Int(int lowest, int highest) {
    // An empty or reversed range uses up no draw.
    if (highest <= lowest)
        return lowest;
    // Counted in 64 bits, since the full range of `int` has more choices than an `int` holds. For
    // 1 to 6 there are 6, and a raw 13 gives 1 + 13 % 6 = 2.
    const auto choices = std::uint64_t(std::int64_t(highest) - lowest + 1);
    return int(lowest + std::int64_t(Next() % choices));
}

// Keeps the top 24 bits, which a float holds exactly, so the fraction stays below 1.
float Random::Float(float from, float to) { return Lerp(from, to, float(Next() >> 40) / float(1 << 24)); }

Vec3 Random::PointIn(const Bounds& bounds) {
    return bounds.center + bounds.extents * Vec3{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
}

std::string Random::Guid() {
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    // Laid out as a version 4 UUID: a fixed 4, then a group whose leading bits 10 make its first
    // digit 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}
