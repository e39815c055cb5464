#pragma once

enum class TokensType { None, SuperLightning, ExtraTime, Laser, Magnet, Undo, Shuffle, FreezeTime, Burrow };
