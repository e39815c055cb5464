// Records (see Record.h) to and from JSON. Slow to compile: include it from source files only.
#pragma once

#include "Engine/Storage/Record.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

/// Throws on text that is not JSON, or is nested absurdly deep.
Json ParseJson(const std::string& text);
/// `ParseJson` for a text that the game saved, in which bytes that are not UTF-8 cost only the values that hold
/// them: they become `kNotUtf8`, which `FromJson` takes for a value that does not fit.
Json ParseSavedJson(const std::string& text);
/// A noncharacter, which no text of the game's own holds.
inline constexpr std::string_view kNotUtf8 = "\xEF\xB7\x90";
/// The keys of saved values that did not fit their fields, such as "Settings.Avatar".
using Misfits = std::vector<std::string>;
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

/// A missing or null key leaves its field as it is, and an unknown key is ignored. A value of the wrong type, or a
/// number beyond the type's range, throws; with `misfits` it only leaves its field as it was and is listed there.
template <class T> void FromJson(const Json& json, T& value, Misfits* misfits = nullptr) {
    if constexpr (Record<T>) {
        if (!json.is_object())
            throw std::runtime_error(std::string("Expected an object but found ") + json.type_name());
        value.Fields([&](const char* key, auto& field) {
            const auto found = json.find(key);
            if (found == json.end() || found->is_null())
                return;
            if (!misfits)
                return FromJson(*found, field);
            auto kept = field;
            const std::size_t inside = misfits->size();
            try {
                FromJson(*found, field, misfits);
                for (auto name = misfits->begin() + std::ptrdiff_t(inside); name != misfits->end(); ++name)
                    name->insert(0, std::string(key) + ".");
            } catch (const std::exception&) {
                misfits->resize(inside);
                misfits->emplace_back(key);
                field = std::move(kept);
            }
        });
    } else if constexpr (kIsVector<T>) {
        value.clear();
        for (const Json& element : json.get_ref<const Json::array_t&>())
            FromJson(element, value.emplace_back(), misfits);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        FromJson(json, number);
        value = T(number);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!json.is_number())
            throw std::runtime_error(std::string("Expected a number but found ") + json.type_name());
        using Limits = std::numeric_limits<T>;
        const auto number = json.get<long double>();
        if (!(number >= Limits::lowest() && number <= Limits::max()))
            throw std::out_of_range(fmt::format("{} is out of range", json.dump()));
        value = T(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        json.get_to(value);
        if (misfits && value.find(kNotUtf8) != std::string::npos)
            throw std::runtime_error("The text is not UTF-8");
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

/// A default `T` filled from a saved text, whose values that do not fit are listed in `misfits` and keep their
/// defaults. Throws on text that is not JSON or not an object.
template <class T> T ParseSavedRecord(const std::string& text, Misfits& misfits) {
    T value{};
    FromJson(ParseSavedJson(text), value, &misfits);
    return value;
}

template <class T> std::string WriteRecord(const T& value, bool indented) { return WriteJson(ToJson(value), indented); }
