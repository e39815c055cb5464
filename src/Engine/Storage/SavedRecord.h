// A record that is one file of the data folder. Failures are logged, never thrown.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

/// Nothing when the file is missing or empty. One that does not parse is set aside first.
template <class T> std::optional<T> FindRecord(const std::string& fileName) {
    const Files::Path path = Files::DataPath(fileName);
    try {
        if (const std::string text = Files::Read(path).value_or(""); !text.empty())
            return ParseRecord<T>(text);
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", path.string(), error.what());
        Files::SetAside(path);
    }
    return {};
}

/// A default record where `FindRecord` finds none.
template <class T> T LoadRecord(const std::string& fileName) { return FindRecord<T>(fileName).value_or(T{}); }

/// False when it failed.
template <class T> bool SaveRecord(const std::string& fileName, const T& record, Files::Durability durability) {
    return Files::TryReplace(Files::DataPath(fileName), WriteRecord(record, true), durability);
}
