// What the boosters show on the field. All of it is flat, and drawn over the pile.
#pragma once

#include "Engine/Render/Particles.h"

/// Lays an object's x and y along the screen's, under the play scene's camera.
inline Quat FacingViewer() { return Euler(90, 0, 0); }
/// Adds a child that throws out that picture.
void Emit(Object& parent, const std::string& picture, Particles::Settings settings);

void BuildWhirlwind(Object& root);
void BuildFreezeTrail(Object& root);
// These remove themselves.
void BuildLaserStrike(Object& root);
void BuildLightningStrike(Object& root);
void BuildTimeBonus(Object& root); ///< On the canvas, as a child of the clock.
