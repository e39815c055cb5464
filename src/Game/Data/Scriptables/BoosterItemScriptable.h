#pragma once

#include "Engine/Render/Sprite.h"

#include <memory>
#include <string>

/// The definition of a booster or of a field creature.
struct BoosterItemScriptable {
    /// For a booster the number of its token counter, which is not its `TokensType`; for a creature the id that
    /// levels name it by.
    int boosterID = 0;
    std::string boosterName{}; ///< A term.
    Sprite boosterSprite{};
    int boosterValue = 0;             ///< The coin price of one purchase.
    std::string boosterDescription{}; ///< A term.
    int unlockLevel = 0;
    int buyAmount = 3;  ///< The tokens that one purchase gives.
    std::string name{}; ///< Of the definition itself; players never see it.
};

using BoosterDefinition = std::shared_ptr<const BoosterItemScriptable>;
