// The templates of the shops' popups.
#pragma once

#include "Engine/Scene/Object.h"

// RegisterShops hands all seven to Templates::Register, so a new popup needs a line there too.
void BuildBoosterShop(Object& root);
void BuildLivesShop(Object& root);
void BuildMenuCoinStore(Object& root);
void BuildLevelCoinStore(Object& root);
void BuildDutyFree(Object& root);
void BuildNewYorkOffer(Object& root);
void BuildThorOffer(Object& root);
