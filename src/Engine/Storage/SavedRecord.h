// A record that is one saved file. What does not fit is logged, never thrown, except a file that cannot be read.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

/// Nothing when the file is missing. One that is damaged (it is empty or does not parse, is not a regular file or
/// is too large) is logged with `complaint` and set aside: the game never writes an empty file, but a power cut
/// after a write that was not synced may leave one. A value that does not fit its field costs that field alone,
/// which keeps its default. One that cannot be read refuses the run (see `Files::ReadSaved`) and throws.
template <class T> std::optional<T> FindSavedRecord(const Files::Path& path, const std::string& complaint) {
    std::optional<std::string> text;
    try {
        text = Files::ReadSaved(path);
    } catch (const Files::Damaged& error) {
        Log::Error("{}: {}", complaint, error.what());
        Files::SetAside(path);
    }
    if (!text)
        return {};
    try {
        Misfits misfits;
        auto record = ParseSavedRecord<T>(*text, misfits);
        for (const std::string& key : misfits)
            Log::Warning("The value of {} in {} does not fit, so it takes its default", key, path.string());
        return record;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", complaint, error.what());
        Files::SetAside(path);
    }
    return {};
}

/// `FindSavedRecord` for a file of the data folder.
template <class T> std::optional<T> FindRecord(const std::string& fileName) {
    const Files::Path path = Files::DataPath(fileName);
    return FindSavedRecord<T>(path, "Cannot read " + path.string());
}

/// A default record where `FindRecord` finds none.
template <class T> T LoadRecord(const std::string& fileName) { return FindRecord<T>(fileName).value_or(T{}); }

/// False when it failed.
template <class T> bool SaveRecord(const std::string& fileName, const T& record, Files::Durability durability) {
    return Files::TryReplace(Files::DataPath(fileName), WriteRecord(record, true), durability);
}
