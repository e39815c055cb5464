/*
 * Finds, reads and lists the game's own files below the one folder that UseFolder sets, so that
 * call comes first. Read and List both go through Locate, and a refused or missing path ends there
 * with an empty result.
 */
#include "Engine/Storage/Assets.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <algorithm>

namespace {

struct AssetLocation {
    Files::Path folder;
};

} // namespace

void Assets::UseFolder(const Files::Path& folder) { PerRun<AssetLocation>().folder = folder; }

std::optional<Files::Path> Assets::Locate(const std::string& path) {
    // The search is for the two characters, not for a path part, so "a..b" is refused just like
    // "../b".
    if (path.starts_with('/') || path.find("..") != std::string::npos || path.find('\0') != std::string::npos) {
        Log::Error("Refused the resource path '{}'", path);
        return std::nullopt;
    }
    const Files::Path full = PerRun<AssetLocation>().folder / path;
    std::error_code error;
    return std::filesystem::exists(full, error) ? std::optional(full) : std::nullopt;
}

std::optional<std::string> Assets::Read(const std::string& path) {
    std::optional<std::string> content;
    if (const auto full = Locate(path))
        Log::Guard("reading an asset", [&] { content = Files::Read(*full); });
    return content;
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing or refused folder leaves the list empty. A stem drops only the last extension:
    // "hero.big.png" is listed as "hero.big".
    if (const auto full = Locate(folder))
        for (const auto& entry : std::filesystem::directory_iterator(*full, error))
            if (extension.empty() ? entry.is_directory() : entry.path().extension() == extension)
                names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}
