// The profile's file. Failures are logged, never thrown.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/SavedRecord.h"

namespace Data {

inline Files::Path dataPath() { return Files::DataPath("saveData.json"); }

/// Nothing when there is no file, or when it is damaged; such a file is set aside. Throws when it cannot be read.
template <class T> std::optional<T> Find() { return FindSavedRecord<T>(dataPath(), "Failed to load data"); }

/// A new record where `Find` finds none.
template <class T> T Load() { return Find<T>().value_or(T{}); }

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
