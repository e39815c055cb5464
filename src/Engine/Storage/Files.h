// The player's data folder, and writes that never leave half a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Files {

using Path = std::filesystem::path;

/// Creates the folder and checks that it can be written to; throws with one clear line otherwise.
void UseDataFolder(const Path& folder);
const Path& DataFolder();
Path DataPath(const std::string& fileName);

/// Nothing when the file is missing; throws when it is there but cannot be read.
std::optional<std::string> Read(const Path& path);

enum class Durability {
    Synced, ///< On the disk before the call returns.
    Cached, ///< Survives a killed process, perhaps not a power cut. For frequent writes.
};

/// Replaces the file through a temporary and a rename. Throws on failure, leaving the old file whole.
void Replace(const Path& path, const std::string& content, Durability durability);
/// `Replace`, with a failure logged and returned as false.
bool TryReplace(const Path& path, const std::string& content, Durability durability);
/// Renames a file that does not parse to "<name>.bad", so that nothing overwrites it. A failure is logged.
void SetAside(const Path& path);

} // namespace Files
