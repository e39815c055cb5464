// The creatures' particle effects. All are drawn over the pile.
#pragma once

#include "Engine/Render/Particles.h"

// Parts of a creature.
void AddArrivalDust(Object& root);
Particles& AddDiggingDust(Object& root); ///< Still until played.
Object& AddSpinWhirl(Object& root);
Object& AddFeathers(Object& root);

// Templates, which remove themselves.
void BuildHatchBurst(Object& root);
void BuildFishBurst(Object& root);
void BuildBubbleTrail(Object& root);
void BuildSnowBurst(Object& root);
