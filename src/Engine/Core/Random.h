// The one source of chance: a seed replays a run exactly.
#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace Random {

void Seed(std::uint64_t seed);
/// From here on, draws from a stream of the seed, `key` and how many streams of `key` were started before since the
/// seed was set, so that what follows does not hang on what was drawn before it: two keys draw apart under one seed,
/// a key started again draws afresh, and the same seed and script still replay a run exactly.
void StartStream(std::uint64_t key);

int Int(int lowest, int highest); ///< Both ends included.
float Float(float from, float to);
inline float In(Range range) { return Float(range.from, range.to); }
inline bool Chance(float probability) { return Float(0, 1) < probability; }
Vec3 PointIn(const Bounds& bounds);
std::string Guid(); ///< 36 characters, lower case.

/// One element of a list that is not empty.
template <class List> decltype(auto) Pick(List& list) { return list[Int(0, int(std::size(list)) - 1)]; }

template <class List> void Shuffle(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[Int(0, i)]);
}

} // namespace Random
