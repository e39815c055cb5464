// The files that ship with the game. A path that is absolute or holds ".." is refused and logged.
#pragma once

#include "Engine/Storage/Files.h"

#include <vector>

namespace Assets {

void UseFolder(const Files::Path& folder);

/// Where the asset lies; nothing when it is missing or refused.
std::optional<Files::Path> Locate(const std::string& path);
/// Nothing when it is missing, refused or unreadable. Reporting a missing one is left to the caller.
std::optional<std::string> Read(const std::string& path);
/// The names, without `extension`, of the folder's files that have it, sorted. "" lists the subfolders.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

} // namespace Assets
