// The profile's file. Failures are logged, never thrown.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/SavedRecord.h"
#include "Engine/Storage/Together.h"

namespace Data {

inline Files::Path dataPath() { return Files::DataPath("saveData.json"); }

/// Nothing when there is no file, or when it is damaged; such a file is set aside. Throws when it cannot be read.
template <class T> std::optional<T> Find() { return FindSavedRecord<T>(dataPath(), "Failed to load data"); }

/// A new record where `Find` finds none.
template <class T> T Load() { return Find<T>().value_or(T{}); }

/// While one lives, the saves of the profile and of the countdowns are held in `together`, to reach the disk with
/// what else it holds when it commits, or not at all.
class SavingInto {
public:
    explicit SavingInto(Files::Together& together) : previous_(std::exchange(Open(), &together)) {}
    SavingInto(const SavingInto&) = delete;
    SavingInto& operator=(const SavingInto&) = delete;
    ~SavingInto() { Open() = previous_; }

    /// The one that lives, if any.
    static Files::Together*& Open() { return PerRun<Files::Together*>(); }

private:
    Files::Together* previous_;
};

/// Replaces a saved file, or holds its content back in the open `SavingInto`. A failure is logged.
inline void Write(const Files::Path& path, const std::string& content, Files::Durability durability) {
    if (Files::Together* together = SavingInto::Open())
        together->Replace(path, content);
    else
        Files::TryReplace(path, content, durability);
}

template <class T> void Save(const T& data) {
    if (Files::Together* together = SavingInto::Open())
        return together->Replace(dataPath(), WriteRecord(data, true));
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
