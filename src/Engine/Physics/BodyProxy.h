// Private to the physics: the only headers that show Bullet are this one and PhysicsWorld.h.
#pragma once

#include "Engine/Physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <optional>

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// The simulation's side of one enabled `Collider`.
class BodyProxy : public Tracked {
public:
    BodyProxy(Collider& collider, btDiscreteDynamicsWorld& world);
    ~BodyProxy();

    static Bounds BoundsOf(const Collider& collider);

    bool IsCurrent() const { return enabled_.Alive(); }
    bool IsDynamic() const { return setUp_.motion == Motion::Dynamic; }
    Ref<Collider> Source() const { return collider_; }
    Ref<RigidBody> Owner() const { return owner_; }
    btRigidBody& Body() { return body_; }
    Bounds WorldBounds() const;

    /// Takes over whatever the game has changed. Where it lay, if that may have left other bodies unsupported.
    std::optional<Bounds> Sync();
    /// Whether the game has changed it since the last step.
    bool Moved() const { return moved_; }
    void BeforeStep();
    void AfterStep();
    void ShowPose(float fraction);

private:
    enum class Motion { Unset, Fixed, Kinematic, Dynamic };
    struct SetUp {
        Motion motion = Motion::Unset;
        int layer = 0;
        LayerMask collidesWith = 0;
        bool operator==(const SetUp&) const = default;
    };
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        bool operator==(const Pose&) const = default;
    };

    Object& Mover() const { return owner_ ? owner_->object() : collider_->object(); }
    Pose MoverPose() const { return {Mover().Position(), Mover().Rotation()}; }
    void Configure(const SetUp& setUp);
    void Rescale(Vec3 scale);
    void ApplyMass();
    void Teleport(const Pose& pose);

    Ref<Collider> collider_;
    Ref<RigidBody> owner_;
    Lifetime enabled_;
    btDiscreteDynamicsWorld& world_;
    std::unique_ptr<btConvexShape> shape_;
    btRigidBody body_;

    SetUp setUp_;
    Vec3 scale_{0};
    btTransform offset_;   // Of the shape from the mover.
    btTransform previous_; // Before the last step.
    Pose shown_;           // The mover's, as last seen or written.
    bool moved_ = false;
    bool settled_ = false;
};
