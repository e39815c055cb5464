#pragma once

#include "Engine/Scene/Object.h"

/// Canvas units.
inline constexpr Vec2 kRewardRowSize{780, 176};

/// A row of the reward track. A claim is celebrated in `stage`, which the track does not clip.
void BuildRewardRow(Object& root, Ref<Object> stage);
