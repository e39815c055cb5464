#pragma once

#include "Content/Menu/MenuParts.h"
#include "Content/Menu/RoadTrip.h"
#include "Game/Menu/UI/UIFaderController.h"

/// Adds the sequence runner with the menu's choreography.
void BuildMenuSequences(const MenuParts& parts, const RoadTrip& trip, UIFaderController& faders);
