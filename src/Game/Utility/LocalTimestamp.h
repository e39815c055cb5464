// ISO 8601 times that keep the device's offset from UTC: "2026-01-31T13:00:00.0000000+01:00".
#pragma once

#include "Engine/Core/Clock.h"

namespace LocalTimestamp {

std::string Format(UtcTime time);
/// The fraction is optional and "Z" may stand for the offset. Nothing for any other text.
std::optional<UtcTime> Parse(const std::string& text);

} // namespace LocalTimestamp
