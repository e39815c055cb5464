#pragma once

#include "Engine/Render/Sprite.h"

/// A language that the game offers.
struct LanguageType {
    Sprite languageSprite;
    std::string languageName; ///< In that language.
    std::string languageCode; ///< In upper case.
};
