#pragma once

#include "Content/Menu/MenuParts.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Menu/UI/UIFaderController.h"

/// Puts the bars, buttons, panels and the road's sign and confetti on the screen, and fills in the holders of `parts`.
UIFaderController& BuildMenuHud(MenuParts& parts, RoadManager& road);
