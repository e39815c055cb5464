#pragma once

#include "Engine/Storage/Files.h"

Files::Path AssetFolder();
/// "velloro" in the user's XDG data folder: under `$XDG_DATA_HOME`, or else under ".local/share" in the home folder,
/// which is `$HOME` or else the user database's. Throws with one clear line when there is no home folder.
Files::Path DefaultDataFolder();
/// Beside it, "velloro-store": the store's own record of purchases, which the game does not read.
Files::Path DefaultStoreFolder();
