// Records (see Record.h) to and from JSON. Slow to compile: include it from source files only.
#pragma once

#include "Engine/Storage/Record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

/// Throws on text that is not JSON, or is nested absurdly deep.
Json ParseJson(const std::string& text);
/// Never throws: bytes that are not UTF-8 become the replacement character.
std::string WriteJson(const Json& json, bool indented);

template <class T> constexpr bool kIsVector = false;
template <class T> constexpr bool kIsVector<std::vector<T>> = true;

template <class T> Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        // `Fields` serves reading too and so cannot be const; this visitor changes nothing.
        const_cast<T&>(value).Fields([&](const char* key, const auto& field) { object[key] = ToJson(field); });
        return object;
    } else if constexpr (kIsVector<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        return value;
    }
}

/// A missing or null key leaves its field as it is, an unknown key is ignored, and a number that is too
/// large stops at the type's limit. A value of the wrong type throws.
template <class T> void FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.is_object())
            throw std::runtime_error(std::string("Expected an object but found ") + json.type_name());
        value.Fields([&](const char* key, auto& field) {
            if (const auto found = json.find(key); found != json.end() && !found->is_null())
                FromJson(*found, field);
        });
    } else if constexpr (kIsVector<T>) {
        value.clear();
        for (const Json& element : json.get_ref<const Json::array_t&>())
            FromJson(element, value.emplace_back());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        FromJson(json, number);
        value = T(number);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!json.is_number())
            throw std::runtime_error(std::string("Expected a number but found ") + json.type_name());
        using Limits = std::numeric_limits<T>;
        value = T(std::clamp<long double>(json.get<long double>(), Limits::lowest(), Limits::max()));
    } else {
        json.get_to(value);
    }
}

/// A default `T` filled from the text; throws when that fails.
template <class T> T ParseRecord(const std::string& text) {
    T value{};
    FromJson(ParseJson(text), value);
    return value;
}

template <class T> std::string WriteRecord(const T& value, bool indented) { return WriteJson(ToJson(value), indented); }
