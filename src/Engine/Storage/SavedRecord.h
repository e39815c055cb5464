// A record that is one file of the data folder. Failures are logged, never thrown.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

/// A default record when the file is missing or empty. One that does not parse is set aside first.
template <class T> T LoadRecord(const std::string& fileName) {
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

template <class T> void SaveRecord(const std::string& fileName, const T& record, Files::Durability durability) {
    Files::TryReplace(Files::DataPath(fileName), WriteRecord(record, true), durability);
}
