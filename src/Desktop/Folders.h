#pragma once

#include "Engine/Storage/Files.h"

Files::Path AssetFolder();
/// "velloro" in the user's XDG data folder.
Files::Path DefaultDataFolder();
