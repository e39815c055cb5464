#pragma once

#include "Engine/Scene/Object.h"

/// The mole that the burrow powerup sends.
void BuildDigger(Object& root);
