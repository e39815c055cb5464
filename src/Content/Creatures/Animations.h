// Each gives a creature's root the animator that moves the limbs of the figure below it.
#pragma once

#include "Engine/Core/Action.h"

class Object;

void AnimateMushroom(Object& root, Action onThrow, Action onDig);
void AnimateEggHead(Object& root);
void AnimateEgglet(Object& root, Action onBite);
void AnimateFish(Object& root);
void AnimateShellMonster(Object& root);
void AnimateSnowball(Object& root);
void AnimateChicken(Object& root);
