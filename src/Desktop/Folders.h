#pragma once

#include "Engine/Storage/Files.h"

Files::Path AssetFolder();
/// "velloro" in the user's XDG data folder.
Files::Path DefaultDataFolder();
/// Beside it, "velloro-store": the store's own record of purchases, which the game does not read.
Files::Path DefaultStoreFolder();
