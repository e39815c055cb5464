#pragma once

#include "Game/Event/EventTables.h"

/// Without their rows' target objects, which `EventManager::FixRewardTablesTargetObjects` deals out.
std::vector<EventChangeLevel> StageTables();
