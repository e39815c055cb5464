#pragma once

#include "Engine/Application.h"

/// Opens a window and the sound device, calls `setUp` and plays from `firstScene` until the window is closed or the
/// process is asked to end. Throws when it cannot start.
void PlayInWindow(const ApplicationOptions& options, const std::string& firstScene, const std::function<void()>& setUp);
