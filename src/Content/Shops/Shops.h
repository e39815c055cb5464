// The shops and the timed offers.
#pragma once

struct MenuParts;

void RegisterShops();
/// The buttons of the duty-free shop and of the two offers.
void AddShopButtons(MenuParts& menu);
