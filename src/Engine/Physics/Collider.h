#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>
#include <variant>

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// Makes the one `Collider` on or below its object a moving body. Moving the object by hand or by a tween
/// puts the body there at rest.
class RigidBody : public Component {
public:
    float mass = 1;
    bool freezeRotation = false;
    bool freezeHeight = false;
    /// Follows its object and pushes others aside, instead of falling.
    bool isKinematic = false;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void WakeUp();
    bool IsSleeping() const;
};

/// A convex shape in its object's space, on its object's layer. Without a `RigidBody` on or above the
/// object it is fixed. Keep it off animated limbs: its place on the body is taken once.
class Collider : public Component {
public:
    struct Cuboid {
        Vec3 size{1};
        Vec3 center{0};
    };
    struct Sphere {
        float radius = 0.5f;
        Vec3 center{0};
    };
    struct Hull {
        std::vector<Vec3> points;
    };
    using Shape = std::variant<Cuboid, Sphere, Hull>;

    explicit Collider(Shape form, bool trigger = false) : shape(std::move(form)), isTrigger(trigger) {}

    const Shape shape;
    /// Stops neither bodies nor rays; reports the bodies whose bounds overlap its own.
    const bool isTrigger;
    /// Two colliders touch only if each one's mask has the other's layer.
    LayerMask collidesWith = kAllLayers;

    /// In the world, where the object is now.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
};
