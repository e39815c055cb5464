#pragma once

#include "Desktop/DesktopServices.h"
#include "Engine/Application.h"

/// Plays the game in a window until that is closed or the process is asked to end. Throws when it cannot start.
void PlayInWindow(const ApplicationOptions& options, const ServiceOptions& services);
