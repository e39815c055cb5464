#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace {

// Stronger than on earth: at true gravity, things a unit across seem to float down.
constexpr float kGravity = 20;

struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
    LayerRay(const btVector3& from, const btVector3& to, LayerMask accepted)
        : ClosestRayResultCallback(from, to), layers(accepted) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (LayerMask(proxy->m_collisionFilterGroup) & layers) != 0;
    }

    LayerMask layers;
};

// Bullet's own pools are sized for scenes far larger than a pile, and grow if they must.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 2048;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 2048;
    return info;
}

} // namespace

PhysicsWorld::PhysicsWorld() : configuration_(SmallPools()) {
    gDeactivationTime = 0.7f;
    world_.setGravity({0, -kGravity, 0});
    world_.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Add(Collider& collider) { proxies_.push_back(std::make_unique<BodyProxy>(collider, world_)); }

btRigidBody* PhysicsWorld::DynamicBodyOf(const RigidBody& body) {
    for (const auto& proxy : proxies_)
        if (proxy->IsCurrent() && proxy->Owner().Get() == &body) {
            Sync(*proxy);
            return proxy->IsDynamic() ? &proxy->Body() : nullptr;
        }
    return nullptr;
}

void PhysicsWorld::SyncAll() {
    for (const auto& proxy : proxies_) {
        if (proxy->IsCurrent())
            Sync(*proxy);
        else if (proxy->Body().isInWorld())
            WakeAround(proxy->WorldBounds());
    }
    std::erase_if(proxies_, [](const auto& proxy) { return !proxy->IsCurrent(); });
}

void PhysicsWorld::Sync(BodyProxy& proxy) {
    const Bounds before = proxy.WorldBounds();
    if (proxy.Sync())
        WakeAround(before);
}

void PhysicsWorld::WakeAround(Bounds bounds) {
    bounds.extents += 0.05f;
    for (const auto& proxy : proxies_)
        if (proxy->IsDynamic() && !proxy->Body().isActive() && proxy->WorldBounds().Overlaps(bounds))
            proxy->Body().activate();
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxLength, LayerMask layers) {
    SyncAll();
    LayerRay result(ToBullet(ray.origin), ToBullet(ray.At(maxLength)), layers);
    world_.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    if (!result.hasHit())
        return std::nullopt;
    const auto* proxy = static_cast<const BodyProxy*>(result.m_collisionObject->getUserPointer());
    return RayHit{proxy->Source(), FromBullet(result.m_hitPointWorld)};
}

void PhysicsWorld::Step() {
    SyncAll();
    for (const auto& proxy : proxies_)
        proxy->BeforeStep();
    world_.stepSimulation(Clock::kFixedStep, 0);
    for (const auto& proxy : proxies_)
        proxy->AfterStep();
    ReportTriggers();
}

bool PhysicsWorld::Asleep() {
    return std::ranges::none_of(proxies_, [](const auto& proxy) {
        return proxy->IsCurrent() && proxy->IsDynamic() && proxy->Body().isInWorld() && proxy->Body().isActive();
    });
}

void PhysicsWorld::ShowPoses(float fraction) {
    for (const auto& proxy : proxies_)
        if (proxy->IsCurrent())
            proxy->ShowPose(fraction);
}

void PhysicsWorld::ReportTriggers() {
    overlaps_.swap(earlierOverlaps_);
    overlaps_.clear();
    for (const auto& trigger : proxies_) {
        if (!trigger->Source()->isTrigger)
            continue;
        const Bounds volume = trigger->WorldBounds();
        for (const auto& visitor : proxies_)
            if (visitor->Owner() && visitor != trigger && volume.Overlaps(visitor->WorldBounds()) &&
                (trigger->Source()->collidesWith & MaskOf(visitor->Source()->object().layer)) != 0)
                overlaps_.push_back({trigger->Source(), visitor->Source()});
    }
    if (overlaps_ == earlierOverlaps_)
        return;
    for (const Overlap& overlap : earlierOverlaps_)
        if (std::ranges::find(overlaps_, overlap) == overlaps_.end())
            Tell(overlap, &Component::OnTriggerExit);
    for (const Overlap& overlap : overlaps_)
        if (std::ranges::find(earlierOverlaps_, overlap) == earlierOverlaps_.end())
            Tell(overlap, &Component::OnTriggerEnter);
}

void PhysicsWorld::Tell(const Overlap& overlap, void (Component::*hook)(Collider&)) {
    if (!overlap.trigger || !overlap.visitor)
        return;
    const auto tell = [hook](const Object& listener, Collider& other) {
        for (std::size_t i = 0; i < listener.Components().size(); ++i)
            if (Component& component = *listener.Components()[i]; component.IsLive())
                World::Call(component, hook, other);
    };
    tell(overlap.trigger->object(), *overlap.visitor);
    tell(overlap.visitor->object(), *overlap.trigger);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxLength, LayerMask layers) {
    return PerRun<PhysicsWorld>().Raycast(ray, maxLength, layers);
}

bool Physics::Asleep() { return PerRun<PhysicsWorld>().Asleep(); }

void Physics::Step() { PerRun<PhysicsWorld>().Step(); }

void Physics::ShowPoses(float fraction) { PerRun<PhysicsWorld>().ShowPoses(fraction); }
