#include "Engine/Storage/Json.h"

Json ParseJson(const std::string& text) {
    // Copying or writing a value recurses, so depth is bounded here, where it comes in.
    constexpr int kDeepest = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest)
            throw std::runtime_error("The JSON is nested too deeply");
        return true;
    });
}

std::string WriteJson(const Json& json, bool indented) {
    return json.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}
