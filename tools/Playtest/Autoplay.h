#pragma once

#include "Game/Gameplay/ObjectForMatch.h"
#include "Playtest/Playtest.h"

/// What a player has seen of the goal objects on the field: those of which some part showed, each where it was last
/// seen, as a player remembers one that has since been covered.
class Sight {
public:
    /// Takes in what the screen shows now: the objects of which a pixel shows (`LevelView::Shown`).
    void Look(const std::vector<Ref<ObjectForMatch>>& shown);
    /// Looks at the screen of `game` through a picture of which model shows where.
    void Look(Playtest& game);
    /// Where the goal objects seen and still on the field were last seen.
    std::vector<std::pair<Ref<ObjectForMatch>, Vec3>> Goals() const;
    bool HasSeen(const ObjectForMatch& item) const;

private:
    std::vector<std::pair<Ref<ObjectForMatch>, Vec3>> goals_;
};

/// Where a sensible player who has seen what `sight` has would tap on the field now; nothing when waiting is better.
std::optional<Vec2> ChooseTap(const Sight& sight);
/// As a player who sees only what a tap can reach now.
std::optional<Vec2> ChooseTap();

/// The button that a player who wants to get to a level would tap now; any one where none is known to lead there.
std::optional<Vec2> ChooseWayOnward();

/// Plays the level by taps alone, one each `pace` seconds at most, following any tutorial, until a popup ends it.
/// It knows of the field only what the screen shows. True if that is the win popup.
bool Autoplay(Playtest& game, double pace = 0.5);
