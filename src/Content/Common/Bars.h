// The coin and lives bars. About 340 by 84 suits both; the icon sticks out at the left.
#pragma once

#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"

BuyCoinsBar& AddCoinsBar(Object& parent, const Box& box, bool withShopButton);
BuyLivesBar& AddLivesBar(Object& parent, const Box& box);
