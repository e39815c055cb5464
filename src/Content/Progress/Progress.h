// What the menu shows of the player's progress: the pre-level popup, the chests and the booster notices.
#pragma once

#include "Content/Menu/MenuParts.h"

void AddChests(MenuParts& parts);
void AddBoosterNotices(MenuParts& parts);
void AddPlayButtonMotion(MenuParts& parts);

void BuildStartGamePopup(Object& root);
void BuildChestRewardPopup(Object& root);
void BuildBoosterNotice(Object& root);
void RegisterProgress();
