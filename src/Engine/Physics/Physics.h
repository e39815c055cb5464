#pragma once

#include "Engine/Physics/Collider.h"

#include <optional>

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
};

namespace Physics {

inline constexpr float kUnlimited = 1000;

/// The nearest collider on one of `layers` that is not a trigger.
std::optional<RayHit> Raycast(const Ray& ray, float maxLength = kUnlimited, LayerMask layers = kAllLayers);
/// Whether every body that falls has come to rest and sleeps, as after the last step.
bool Asleep();

// The `Application` calls these.
void Step();
/// Puts the objects `fraction` of the way through the last step, so that they move evenly at any frame rate.
void ShowPoses(float fraction);

} // namespace Physics
