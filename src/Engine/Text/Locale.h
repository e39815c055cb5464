// What depends on a culture. All text is UTF-8; a locale is a tag such as "tr-TR", and "" is the device's.
#pragma once

#include "Engine/Core/Clock.h"

#include <string>
#include <vector>

namespace Locale {

std::string DeviceLanguage(); ///< "de", or empty when the device names none.
std::string DeviceRegion();   ///< "DE", or empty.

std::string Upper(const std::string& text, const std::string& locale = "");
/// In the form of `locale`, with at most `decimals` places; halves round away from zero. The game writes numbers
/// in its own language: a device's language that it does not speak may have digits that its fonts lack.
std::string FormatNumber(double value, int decimals, bool groupThousands, const std::string& locale);

/// A UTC date and time as cultures write them ("1/31/2026 1:05:09 PM", "31.01.2026 13:05:09"). Where day and
/// month could be either way round, the device's order holds.
std::optional<UtcTime> ParseDateTime(const std::string& text);

std::vector<std::string> RegionCodes();
/// The region's name in `language`; the code itself when it is unknown.
std::string RegionName(const std::string& code, const std::string& language);

/// What a reader takes for one character.
struct Grapheme {
    std::string text;
    bool mayBreakBefore = false; ///< A new line may start here.
};
/// Bytes that are not UTF-8 become the replacement character.
std::vector<Grapheme> SplitGraphemes(const std::string& text);

} // namespace Locale
