#pragma once

struct MenuParts;

void RegisterEventPopup();
/// The event's manager, and its widget under the top bar.
void AddEventWidget(MenuParts& menu);
