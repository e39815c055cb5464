// The one source of time. Scaled time follows `SetScale` and stands still while the game is suspended;
// real time does neither.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

namespace Clock {

inline constexpr float kFixedStep = 0.02f;

float Delta();     ///< Scaled seconds that the current frame lasts.
float RealDelta(); ///< The same in real seconds.
double Now();      ///< Scaled seconds since launch.
double RealNow();  ///< Real seconds since launch.
std::int64_t Frame();
UtcTime UtcNow();
void SetScale(float scale);

/// From here on `UtcNow` is `start` plus the real seconds that frames and skips report.
void UseVirtualDate(UtcTime start);
/// Begins a frame. The `Application` calls it.
void Advance(double realSeconds);
/// Lets real time pass without a frame, as while suspended.
void Skip(double realSeconds);

/// "2026-01-31T12:00:00Z".
std::string FormatIso(UtcTime time);
/// Reads what `FormatIso` writes; nothing for any other text or an impossible date.
std::optional<UtcTime> ParseIso(const std::string& text);

} // namespace Clock
