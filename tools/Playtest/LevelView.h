// The running level as a player sees it.
#pragma once

#include "Game/Gameplay/ObjectForMatch.h"

#include <nlohmann/json_fwd.hpp>

class GroundBoosters;

namespace LevelView {

struct Target {
    Ref<ObjectForMatch> item;
    Vec2 point; ///< A tap there reaches it.
};

struct CreatureTarget {
    Ref<GroundBoosters> creature;
    Vec2 point;
};

bool IsInLevel();
bool TakesInput();
/// A screen point at which a tap reaches the collider on `object`, if there is one; with a `margin` (world units),
/// one from which the points that far to each side reach it too, so that it stays under the finger as the pile settles.
std::optional<Vec2> PointThatReaches(const Object& object, float margin = 0);
/// The field's objects that a tap can reach and that no booster has claimed.
std::vector<Target> Field();
/// The field's objects of which a pixel shows on the screen, from `models`, a picture of which model shows at each
/// pixel (`Renderer::IdentifyModels`), taken in this frame. The interface hides what lies under it.
std::vector<Ref<ObjectForMatch>> Shown(std::span<const std::uint32_t> models);
/// The creatures that wait for a tap and that one can reach.
std::vector<CreatureTarget> Creatures();
/// For the playtest's `state`.
nlohmann::ordered_json Describe();

} // namespace LevelView
