#pragma once

/// The physics layers that taps, walls and creatures are told apart by.
namespace Layer {
inline constexpr int Default = 0; ///< The ground, and objects in flight, in the bar or on a goal card.
inline constexpr int Walls = 8;
inline constexpr int Tutorial = 9; ///< Holds nothing: a mask of it alone lets no tap through to the field.
inline constexpr int Field = 10;
inline constexpr int Creatures = 11;
} // namespace Layer
