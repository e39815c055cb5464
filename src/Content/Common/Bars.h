// The coin and lives bars. About 340 by 84 suits both; the icon sticks out at the left.
#pragma once

#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"

BuyCoinsBar& AddCoinsBar(Object& parent, const Box& box, bool withShopButton);
/// The balance, for a popup that covers the scene's own coin bar or whose scene has none.
BuyCoinsBar& AddBalance(Object& root);
BuyLivesBar& AddLivesBar(Object& parent, const Box& box);
