#pragma once

#include "Game/Gameplay/RunLength.h"

/// What one use of each booster and one tap on each creature does. The boosters' prices and unlock levels are in
/// `src/Content/Boosters/Definitions.cpp`, and the tokens that a purchase gives are `BoosterItemScriptable::buyAmount`.
namespace Strength {

inline constexpr int kMagnetObjects = kRunLength; ///< Goal objects that the magnet flies into their card.
inline constexpr int kFreezeSeconds = 10;         ///< Seconds for which the time freeze holds the clock.
inline constexpr int kExtraSeconds = 10;          ///< Seconds that the extra-time booster adds to a level's.
/// Objects of one kind that the laser (of the board) and the super lightning (of the goals) strike: two runs.
inline constexpr int kStrikes = 2 * kRunLength;
inline constexpr int kHelperObjects = 2;            ///< Goal objects that the mushroom and the chicken bring.
inline constexpr int kFishObjects = kRunLength;     ///< Board objects that the fish turns into fish.
inline constexpr int kSnowballObjects = kRunLength; ///< Goal objects that the snowball brings back.
inline constexpr int kEggletMeal = 3;               ///< Goal objects that an egglet eats before the level is lost.

} // namespace Strength
