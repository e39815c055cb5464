// The profile's file. Failures are logged, never thrown.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

namespace Data {

inline Files::Path dataPath() { return Files::DataPath("saveData.json"); }

/// A new record when there is no file, or when it cannot be read; such a file is set aside.
template <class T> T Load() {
    try {
        if (const auto text = Files::Read(dataPath()))
            return ParseRecord<T>(*text);
    } catch (const std::exception& error) {
        Log::Error("Failed to load data: {}", error.what());
        Files::SetAside(dataPath());
    }
    return {};
}

template <class T> void Save(const T& data) {
    try {
        Files::Replace(dataPath(), WriteRecord(data, true), Files::Durability::Synced);
    } catch (const std::exception& error) {
        Log::Error("Failed to save data: {}", error.what());
    }
}

inline void Delete() {
    std::error_code error;
    if (std::filesystem::remove(dataPath(), error))
        Log::Info("Data file deleted successfully.");
    else if (error)
        Log::Error("Failed to delete data: {}", error.message());
    else
        Log::Warning("No data file to delete.");
}

} // namespace Data
