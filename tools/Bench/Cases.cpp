#include "Bench/BarePile.h"
#include "Bench/Bench.h"

namespace {

/// The reference for the other cases: the engine alone, while a full pile is still falling.
Measurement Bare120(const Playtest::Options& options) {
    const Application application(options.application);
    BuildBarePile(120);
    return Measure(2);
}

constexpr BenchCase kCases[] = {
    {"bare-120", Bare120},
};

} // namespace

std::span<const BenchCase> BenchCases() { return kCases; }
