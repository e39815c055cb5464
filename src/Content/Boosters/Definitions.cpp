/*
 * Holds the table of boosters and looks them up by token. The table is made as a whole through
 * `PerRun`, and callers share its entries by pointer instead of copying them.
 */
#include "Content/Boosters/Definitions.h"

#include "Engine/Core/PerRun.h"

namespace {

// Derives every name from two words: "InGame" and "Magnet" give the sprite "Boosters/Magnet", the
// texts "BoosterMagnet" and "BoosterMagnetInfo", and the name "InGame_Magnet".
BoosterDefinition Define(const std::string& group, const std::string& kind, int id, int unlockLevel, int price) {
    return std::make_shared<BoosterItemScriptable>(
        BoosterItemScriptable{.boosterID = id,
                              .boosterName = "Booster" + kind,
                              .boosterSprite = Sprites::Load("Boosters/" + kind),
                              .boosterValue = price,
                              .boosterDescription = "Booster" + kind + "Info",
                              .unlockLevel = unlockLevel,
                              .name = group + "_" + kind});
}

// Lookup goes by position, not by `boosterID`: Magnet stands before Undo although its id is
// higher. Moving a row gives its token another booster.
struct Definitions {
    std::vector<BoosterDefinition> all{
        Define("PreGame", "SuperLightning", 0, 7, 300),
        Define("PreGame", "ExtraTime", 1, 13, 180),
        Define("PreGame", "Laser", 2, 19, 240),
        Define("InGame", "Magnet", 4, 3, 240),
        Define("InGame", "Undo", 3, 5, 120),
        Define("InGame", "Shuffle", 5, 9, 150),
        Define("InGame", "FreezeTime", 6, 16, 180),
        Define("InGame", "Burrow", 7, 30, 150),
    };
};

} // namespace

const std::vector<BoosterDefinition>& Boosters::All() { return PerRun<Definitions>().all; }

BoosterDefinition Boosters::Of(TokensType kind) {
    // For a kind of 0 the unsigned subtraction wraps to the largest value, which fails the bounds
    // check below and gives null. Kind 1 is entry 0.
    const auto index = std::size_t(kind) - 1;
    return index < All().size() ? All()[index] : nullptr;
}
