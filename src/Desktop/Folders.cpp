#include "Desktop/Folders.h"

#include <cstdlib>

Files::Path AssetFolder() { return VELLORO_ASSET_DIR; }

Files::Path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && Files::Path(xdg).is_absolute())
        return Files::Path(xdg) / "velloro";
    const char* home = std::getenv("HOME");
    return Files::Path(home ? home : ".") / ".local/share/velloro";
}

Files::Path DefaultStoreFolder() { return DefaultDataFolder().parent_path() / "velloro-store"; }
