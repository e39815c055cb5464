// The settings screen and the two that it leads to.
#pragma once

#include "Engine/Scene/Object.h"

void BuildSettingsScreen(Object& root);
void BuildProfileScreen(Object& root);
void BuildLanguageScreen(Object& root);
