/*
 * Writes a time as the device's wall clock with its offset from UTC, and reads such text back by
 * taking the offset off again.
 */
#include "Game/Utility/LocalTimestamp.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

using namespace std::chrono;

namespace {

constexpr std::size_t kDateAndTimeLength = 19;
constexpr const char* kDigits = "0123456789";

std::optional<minutes> ParseOffset(const std::string& text) {
    if (text == "Z")
        return minutes(0);
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    // Read as a time of day on 1970-01-01, "-05:30" gives 330 minutes, which the sign then makes
    // -330.
    const auto timeOfDay = Clock::ParseIso("1970-01-01T" + text.substr(1) + ":00Z");
    if (!timeOfDay)
        return std::nullopt;
    return floor<minutes>(timeOfDay->time_since_epoch()) * (text[0] == '-' ? -1 : 1);
}

} // namespace

std::string LocalTimestamp::Format(UtcTime time) {
    const auto whole = floor<seconds>(time);
    const std::time_t instant = whole.time_since_epoch().count();
    std::tm local{};
    localtime_r(&instant, &local);
    const long offset = local.tm_gmtoff / 60;
    // The sign is chosen apart from the hours: an offset of -30 minutes has 0 hours, which could
    // not carry it.
    return fmt::format("{}.{:06}0{}{:02}:{:02}",
                       Clock::FormatIso(whole + minutes(offset)).substr(0, kDateAndTimeLength), (time - whole).count(),
                       offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<UtcTime> LocalTimestamp::Parse(const std::string& text) {
    const auto wallClock = Clock::ParseIso(text.substr(0, kDateAndTimeLength) + "Z");
    if (!wallClock)
        return std::nullopt;

    // This throws for text of fewer than 19 characters, so the check above must come first.
    std::string rest = text.substr(kDateAndTimeLength);
    std::string fraction;
    if (rest.starts_with('.')) {
        const std::size_t end = std::min(rest.find_first_not_of(kDigits, 1), rest.size());
        fraction = rest.substr(1, end - 1);
        rest.erase(0, end);
    }
    // Pads or cuts to microseconds: "5" becomes 500000, "1234567" becomes 123456, and no fraction
    // gives zero.
    fraction.resize(6, '0');
    const auto offset = ParseOffset(rest);
    if (!offset)
        return std::nullopt;
    return *wallClock + microseconds(std::stoi(fraction)) - *offset;
}
