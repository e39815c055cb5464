/*
 * Parses JSON with a bound on its depth, mends saved text that holds broken UTF-8, and writes JSON
 * back. ParseSavedJson walks the text with SequenceLength, puts a marker in place of each bad byte
 * and hands the result to ParseJson.
 */
#include "Engine/Storage/Json.h"

Json ParseJson(const std::string& text) {
    // Copying or writing a value recurses, so depth is bounded here, where it comes in.
    constexpr int kDeepest = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        // The parser calls this as it goes, so the throw stops it before the deep value is
        // complete.
        if (depth > kDeepest)
            throw std::runtime_error("The JSON is nested too deeply");
        return true;
    });
}

namespace {

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    // Past the end this gives 0, which no range below accepts, so a sequence cut short counts as
    // broken.
    const auto byte = [&](std::size_t at) { return at < text.size() ? unsigned(std::uint8_t(text[at])) : 0u; };
    const auto follows = [&](std::size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(at) >= low && byte(at) <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The narrower ranges shut out overlong forms and surrogates: for ED A0 80 the second byte
        // exceeds 9F, so the result is 0.
        const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

} // namespace

Json ParseSavedJson(const std::string& text) {
    std::string mended;
    mended.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t length = SequenceLength(rest);
        mended += length > 0 ? rest.substr(0, length) : kNotUtf8;
        // A bad byte is skipped alone, which keeps the loop moving and saves the valid text after
        // it.
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return ParseJson(mended);
}

std::string WriteJson(const Json& json, bool indented) {
    return json.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}
