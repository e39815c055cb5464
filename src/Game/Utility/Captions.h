// Wordings that several screens share.
#pragma once

#include "Engine/Text/Localization.h"

#include <fmt/format.h>

/// "Level 12".
inline Caption LevelCaption(int level) { return Term("Level") + fmt::format(" {}", level); }
/// "x3".
inline Caption CountCaption(int count) { return fmt::format("x{}", count); }
/// "01:02:03". The hours go on past 99.
inline std::string CountdownText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
