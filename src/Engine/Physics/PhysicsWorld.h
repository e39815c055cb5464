#pragma once

#include "Engine/Core/PerRun.h"
#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/Physics.h"

/// The run's simulation. It follows the colliders: they only announce that they have been enabled.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    /// Null for a body that is kinematic or has no enabled collider.
    btRigidBody* DynamicBodyOf(const RigidBody& body);
    std::optional<RayHit> Raycast(const Ray& ray, float maxLength, LayerMask layers);
    void Step();
    bool Asleep();
    void ShowPoses(float fraction);

private:
    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        bool operator==(const Overlap&) const = default;
    };

    void SyncAll();
    void Sync(BodyProxy& proxy);
    void WakeAround(Bounds bounds);
    void ReportTriggers();
    static void Tell(const Overlap& overlap, void (Component::*hook)(Collider&));

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<BodyProxy>> proxies_;
    std::vector<Overlap> overlaps_;
    std::vector<Overlap> earlierOverlaps_;
    std::vector<Bounds> bounds_; ///< Of each proxy, for the triggers.
    /// Whether the last step began and ended with every body asleep and nothing changed by the game.
    bool settled_ = false;
};
