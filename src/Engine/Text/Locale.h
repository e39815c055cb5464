// What depends on a culture. All text is UTF-8; a locale is a tag such as "tr-TR", and "" is the device's.
#pragma once

#include <string>
#include <vector>

namespace Locale {

std::string DeviceLanguage(); ///< "de", or empty when the device names none.
std::string DeviceRegion();   ///< "DE", or empty.

std::string Upper(const std::string& text, const std::string& locale = "");
/// In the device's form, with at most `decimals` places; halves round away from zero.
std::string FormatNumber(double value, int decimals, bool groupThousands);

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
