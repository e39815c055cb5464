#pragma once

/// The boosters that a player holds tokens of, in the order of their saved values.
enum class TokensType { None, SuperLightning, ExtraTime, Laser, Magnet, Undo, Shuffle, FreezeTime, Burrow };
