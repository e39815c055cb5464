/*
 * Wraps ICU for the rest of the program: UTF-8 strings go in, are widened to ICU's UTF-16 where
 * its calls need that, and come back as UTF-8. Apart from the two break iterators that
 * `SplitGraphemes` keeps between calls, the functions hold no state and ask ICU anew each time.
 */
#include "Engine/Text/Locale.h"

#include <unicode/brkiter.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <stdexcept>

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

icu::Locale Named(const std::string& tag) {
    return tag.empty() ? icu::Locale::getDefault() : icu::Locale::createCanonical(tag.c_str());
}

/// The "C" locale, which ICU reports as American English, says nothing about the player.
bool DeviceHasLocale() {
    return std::string_view(icu::Locale::getDefault().getVariant()) != "POSIX" &&
           std::string_view(icu::Locale::getDefault().getLanguage()) != "c";
}

// The strict rules keep small kana, for example, from starting a line. They are used whatever
// language the text is in. When this throws, the static that it was to fill stays unset, and the
// next call tries again.
std::unique_ptr<icu::BreakIterator> MakeBreaker(decltype(icu::BreakIterator::createLineInstance) create) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(create(icu::Locale("ja@lb=strict"), status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot split text: ") + u_errorName(status));
    return breaker;
}

} // namespace

std::string Locale::DeviceLanguage() { return DeviceHasLocale() ? icu::Locale::getDefault().getLanguage() : ""; }

std::string Locale::DeviceRegion() { return DeviceHasLocale() ? icu::Locale::getDefault().getCountry() : ""; }

std::string Locale::Upper(const std::string& text, const std::string& locale) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(Named(locale)));
}

// `maxFraction` adds no zeros: 2.5 with two places stays at one. The aligned grouping separates
// from 1000 up, even in languages such as Spanish that normally leave four digits together.
std::string Locale::FormatNumber(double value, int decimals, bool groupThousands, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    return ToUtf8(icu::number::NumberFormatter::withLocale(Named(locale))
                      .precision(icu::number::Precision::maxFraction(decimals))
                      .roundingMode(UNUM_ROUND_HALFUP)
                      .grouping(groupThousands ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                      .formatDouble(value, status)
                      .toString(status));
}

// Tries each date form with each time form and takes the first that reads the whole text.
// "3/4/2026" is 4 March for a device in the US or without a region, and 3 April elsewhere.
// "31/1/2026" is 31 January on both, because the strict calendar refuses a month 31 and the other
// order gets its turn.
std::optional<UtcTime> Locale::ParseDateTime(const std::string& text) {
    const auto wide = icu::UnicodeString::fromUTF8(text);
    const bool monthFirst = DeviceRegion() == "US" || DeviceRegion().empty();
    for (const char* date : {"yyyy/M/d", "yyyy-M-d", "d.M.yyyy", "d-M-yyyy", monthFirst ? "M/d/yyyy" : "d/M/yyyy",
                             monthFirst ? "d/M/yyyy" : "M/d/yyyy"})
        for (const char* time : {" h:mm:ss a", " H:mm:ss", " H.mm.ss"}) {
            UErrorCode status = U_ZERO_ERROR;
            icu::SimpleDateFormat format(icu::UnicodeString(date) + time, icu::Locale::getUS(), status);
            format.setTimeZone(*icu::TimeZone::getGMT());
            format.setCalendarLenient(false);
            icu::ParsePosition end;
            // The end position is compared with the length because `parse` accepts a text with
            // something left over, such as a "PM" after a 24-hour time. The upper bound, in the
            // year 5138, keeps the cast below in range.
            const UDate milliseconds = format.parse(wide, end);
            // Before 1970 is a day read as a year.
            if (U_SUCCESS(status) && end.getIndex() > 0 && end.getIndex() == wide.length() && milliseconds >= 0 &&
                milliseconds < 1e14)
                return UtcTime(std::chrono::milliseconds(std::int64_t(milliseconds)));
        }
    return std::nullopt;
}

std::vector<std::string> Locale::RegionCodes() {
    std::vector<std::string> codes;
    // ICU ends the list with a null pointer.
    for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

std::string Locale::RegionName(const std::string& code, const std::string& language) {
    icu::UnicodeString name;
    icu::Locale("", code.c_str()).getDisplayCountry(Named(language), name);
    return name.isEmpty() ? code : ToUtf8(name);
}

std::vector<Locale::Grapheme> Locale::SplitGraphemes(const std::string& text) {
    // Kept because they are slow to make. They hold a position and a text, so two threads must not
    // be in here at once.
    static const auto characters = MakeBreaker(icu::BreakIterator::createCharacterInstance);
    static const auto lines = MakeBreaker(icu::BreakIterator::createLineInstance);
    const auto wide = icu::UnicodeString::fromUTF8(text);
    // The iterators refer to `wide` without copying it, so it must stay unchanged until the loop
    // ends, and each call has to set its own text first.
    characters->setText(wide);
    lines->setText(wide);

    std::vector<Grapheme> graphemes;
    // In "ab cd" only the "c" may start a line. The first character is excluded explicitly, since
    // the start of a text also counts as a boundary.
    for (int start = 0, end = characters->next(); end != icu::BreakIterator::DONE;
         start = end, end = characters->next())
        graphemes.push_back({ToUtf8(wide.tempSubStringBetween(start, end)), start > 0 && lines->isBoundary(start)});
    return graphemes;
}
