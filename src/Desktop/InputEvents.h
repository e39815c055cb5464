#pragma once

#include "Desktop/Viewport.h"

union SDL_Event;

/// Passes an event of the mouse or the keyboard on to `Input`, and ignores any other. Fingers are among
/// those ignored: SDL reports the first one as a mouse as well.
void ReportInput(const SDL_Event& event, const Viewport& viewport);
