#include "Content/Event/StageTables.h"

#include <array>
#include <limits>

namespace {

using enum EventReward::RewardType;

struct Prize {
    EventReward::RewardType type;
    int amount;
};

// A level holds one event object on average and every new city starts the event over, so the stages are short.
// The first row is a welcome gift: no stage works towards it.
constexpr std::array<int, kEventStages> kRequired{2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 5};
constexpr std::array kTargets{"Passport",   "Compass",  "Ticket",   "Globe",  "Map",
                              "Binoculars", "Postcard", "Backpack", "Trophy", "Key"};

EventChangeLevel Table(const std::string& theme, int from, int until, const Prize (&prizes)[kEventStages]) {
    EventChangeLevel table;
    table.eventName = "Event" + theme;
    table.eventStartLevel = from;
    table.eventEndLevel = until;
    table.eventBannerSprite = Sprites::Load("Event/" + theme);
    for (const std::string id : kTargets)
        table.targetObjectsList.push_back(Sprites::OfModel("Items/Event/" + id, id + "+Event"));
    for (int row = 0; row < kEventStages; ++row)
        table.rewardTable.push_back({.rewardLevel = row + 1,
                                     .requiredCollectedItem = kRequired[row],
                                     .rewardType = prizes[row].type,
                                     .rewardValue = prizes[row].amount});
    return table;
}

} // namespace

// A table begins at a city's level, where the event starts over anyway. The first holds only boosters that are
// unlocked by then. None gives lives, which a player who has all five would lose.
std::vector<EventChangeLevel> StageTables() {
    // clang-format off
    return {
        Table("Coast", 1, 31,
              {{Money, 50}, {Magnet, 1}, {Undo, 1}, {Money, 80}, {SuperLightning, 1},
               {Shuffle, 1}, {Money, 100}, {Magnet, 2}, {Undo, 2}, {Money, 150},
               {Shuffle, 2}, {SuperLightning, 2}, {Money, 200}, {Magnet, 3}, {Money, 500}}),
        Table("Mountains", 31, 61,
              {{Money, 50}, {FreezeTime, 1}, {Burrow, 1}, {Money, 80}, {Laser, 1},
               {ExtraTime, 1}, {Money, 120}, {Magnet, 2}, {Undo, 2}, {Money, 160},
               {FreezeTime, 2}, {SuperLightning, 2}, {Money, 200}, {Burrow, 3}, {Money, 600}}),
        Table("Desert", 61, 101,
              {{Money, 60}, {Shuffle, 1}, {Laser, 1}, {Money, 100}, {Magnet, 1},
               {Burrow, 2}, {Money, 140}, {ExtraTime, 2}, {FreezeTime, 2}, {Money, 180},
               {Undo, 3}, {Laser, 2}, {Money, 250}, {SuperLightning, 3}, {Money, 700}}),
        Table("Night", 101, std::numeric_limits<int>::max(),
              {{Money, 60}, {SuperLightning, 1}, {Undo, 2}, {Money, 100}, {FreezeTime, 2},
               {Magnet, 2}, {Money, 150}, {Laser, 2}, {Shuffle, 3}, {Money, 200},
               {ExtraTime, 3}, {Burrow, 3}, {Money, 300}, {Magnet, 3}, {Money, 800}}),
    };
    // clang-format on
}
