// Who and where the players are: avatars, flags and languages.
#pragma once

#include "Game/Tessaline/Game/Scenes/MenuScene.h"

/// A picture "Flags/<code>" for every region.
void RegisterFlags();

/// Gives the menu its avatar lists, its languages and the countries of its generated players.
void AddPeople(MenuScene& scene);
