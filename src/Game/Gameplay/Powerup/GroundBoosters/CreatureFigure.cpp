/*
 * Each late update redraws the creature from its body's heading and height, then lays the shadow
 * beneath it.
 */
#include "Game/Gameplay/Powerup/GroundBoosters/CreatureFigure.h"

#include "Engine/Core/Clock.h"
#include "Engine/Tween/Ease.h"

namespace {

constexpr float kPitch = 82;
constexpr float kWidestTurn = 38;
constexpr float kTurnSpeed = 240;
constexpr float kPopUpTime = 0.45f;
/// This far under the ground it has shrunk to nothing.
constexpr float kVanishingDepth = 6;
constexpr float kLargest = 1.45f;
constexpr float kFeet = 0.5f;

} // namespace

void CreatureFigure::OnLateUpdate() {
    const Object& body = *object().Parent();
    const Vec3 place = body.Position();
    age_ += Clock::Delta();
    // Heading fully right gives -38 degrees, reached from 0 in about 0.16 seconds.
    yaw_ = MoveTowards(yaw_, -kWidestTurn * (body.Rotation() * kForward).x, kTurnSpeed * Clock::Delta());
    // Height -6 gives 0, ground level 1, and 3 would give 1.5 but is held at 1.45.
    const float size =
        glm::clamp(1 + place.y / kVanishingDepth, 0.f, kLargest) * Evaluate(Ease::OutBack, Clamp01(age_ / kPopUpTime));
    object().SetRotation(Euler(kPitch, 0, 0) * Euler(0, yaw_, 0)).SetLocalScale(size);
    // The shadow shrinks with a sinking body but does not grow with a raised one.
    shadow->SetPosition({place.x, 0.02f, place.z - kFeet})
        .SetRotation(Euler(90, 0, 0))
        .SetLocalScale(std::min(size, 1.f));
}
