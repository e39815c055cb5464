/*
 * Keeps running totals of real and scaled seconds in per-run state, which `Advance` moves on at
 * the start of a frame and `Skip` moves on in real time alone. The UTC date is the system's, or a
 * virtual launch date plus the real total. Dates are written and read as text in whole seconds.
 */
#include "Engine/Core/Clock.h"

#include "Engine/Core/PerRun.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

// A stall must not turn into a burst of physics steps or skip whole animations.
constexpr double kLongestFrame = 0.25;

struct ClockState {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    std::optional<UtcTime> virtualLaunch;
};

ClockState& State() { return PerRun<ClockState>(); }

std::chrono::microseconds SinceLaunch() {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(State().realNow));
}

} // namespace

float Clock::Delta() { return State().delta; }
float Clock::RealDelta() { return State().realDelta; }
double Clock::Now() { return State().now; }
double Clock::RealNow() { return State().realNow; }
std::int64_t Clock::Frame() { return State().frame; }
void Clock::SetScale(float scale) { State().scale = scale; }

UtcTime Clock::UtcNow() {
    if (const auto launch = State().virtualLaunch)
        return *launch + SinceLaunch();
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Taking off the real time already spent makes `UtcNow` give `start` at this moment. Set 10
// seconds into the run, the launch lies 10 seconds before `start`, and 5 seconds later the date is
// `start` plus 5.
void Clock::UseVirtualDate(UtcTime start) { State().virtualLaunch = start - SinceLaunch(); }

void Clock::Advance(double realSeconds) {
    auto& state = State();
    // Only scaled time is capped: a stall of 2 seconds at scale 1 adds 2 to real time but 0.25 to
    // scaled time. The cap precedes the scale, so at scale 2 a frame can still last 0.5.
    const double scaled = std::min(realSeconds, kLongestFrame) * state.scale;
    state.realDelta = float(realSeconds);
    state.delta = float(scaled);
    state.realNow += realSeconds;
    state.now += scaled;
    ++state.frame;
}

void Clock::Skip(double realSeconds) { State().realNow += realSeconds; }

std::string Clock::FormatIso(UtcTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(seconds));
}

std::optional<UtcTime> Clock::ParseIso(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    if (!(stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%SZ")))
        return std::nullopt;
    // `timegm` takes the parts as UTC and carries impossible ones over: 31 February 2026 becomes 3
    // March, which no longer matches the text.
    const UtcTime time{std::chrono::seconds(timegm(&parts))};
    // Writing it back exposes trailing text and dates such as 31 February.
    return FormatIso(time) == text ? std::optional(time) : std::nullopt;
}
