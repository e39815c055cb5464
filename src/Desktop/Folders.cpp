#include "Desktop/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

/// Only an absolute name: a relative one would put the progress wherever the game happened to be started.
std::optional<Files::Path> Absolute(const char* name) {
    if (name && Files::Path(name).is_absolute())
        return Files::Path(name);
    return std::nullopt;
}

Files::Path HomeFolder() {
    if (const auto home = Absolute(std::getenv("HOME")))
        return *home;
    // Started with no environment, as by a service.
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        if (const auto home = Absolute(found->pw_dir))
            return *home;
    throw std::runtime_error("Cannot find the home folder, under which the game keeps its data: set HOME");
}

} // namespace

Files::Path AssetFolder() { return VELLORO_ASSET_DIR; }

Files::Path DefaultDataFolder() {
    if (const auto xdg = Absolute(std::getenv("XDG_DATA_HOME")))
        return *xdg / "velloro";
    return HomeFolder() / ".local/share/velloro";
}

Files::Path DefaultStoreFolder() { return DefaultDataFolder().parent_path() / "velloro-store"; }
