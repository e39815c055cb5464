/*
 * Runs a Bullet world over a list of BodyProxy, one for each collider that was enabled. Step and
 * Raycast first sync the proxies with the game, which also drops those whose collider is no longer
 * enabled. A full step then goes through BeforeStep, the simulation, AfterStep and the trigger
 * reports, and ShowPoses later places the objects between two steps. Sleeping bodies do not notice
 * a change beside them, so the sync wakes them.
 */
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

    // Replaces Bullet's two-way test: only the collider's layer counts, not what it collides with.
    // Triggers need no test, as their bodies are never added to the world.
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
    // A global of Bullet's, not of this world: the seconds a body must stay below its sleeping
    // thresholds before it may sleep.
    gDeactivationTime = 0.7f;
    world_.setGravity({0, -kGravity, 0});
    world_.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Add(Collider& collider) { proxies_.push_back(std::make_unique<BodyProxy>(collider, world_)); }

btRigidBody* PhysicsWorld::DynamicBodyOf(const RigidBody& body) {
    for (const auto& proxy : proxies_)
        if (proxy->IsCurrent() && proxy->Owner().Get() == &body) {
            // Synced before it is handed out, as a pending teleport would otherwise wipe out a
            // velocity that the caller sets now.
            Sync(*proxy);
            return proxy->IsDynamic() ? &proxy->Body() : nullptr;
        }
    return nullptr;
}

void PhysicsWorld::SyncAll() {
    for (const auto& proxy : proxies_) {
        // The body of a disabled collider is in the world until it is erased below, so its bounds
        // still tell which sleepers may have leaned on it.
        if (proxy->IsCurrent())
            Sync(*proxy);
        else if (proxy->Body().isInWorld())
            WakeAround(proxy->WorldBounds());
    }
    if (std::erase_if(proxies_, [](const auto& proxy) { return !proxy->IsCurrent(); }) > 0)
        settled_ = false;
}

void PhysicsWorld::Sync(BodyProxy& proxy) {
    if (const auto before = proxy.Sync())
        WakeAround(*before);
}

void PhysicsWorld::WakeAround(Bounds bounds) {
    // Bodies at rest may lie slightly apart. The extents are half sizes, so 0.5 becomes 0.55 and
    // the box grows by 0.05 on each side.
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
    // The constructor of BodyProxy stored this pointer, and only proxies add bodies to this world.
    const auto* proxy = static_cast<const BodyProxy*>(result.m_collisionObject->getUserPointer());
    return RayHit{proxy->Source(), FromBullet(result.m_hitPointWorld)};
}

void PhysicsWorld::Step() {
    SyncAll();
    // With every body asleep and nothing changed by the game since a step that began so, a step changes nothing but
    // the broad phase's own bookkeeping, which is kept, so that a pile woken later moves as it would have.
    const bool quiet = std::ranges::none_of(proxies_, [](const auto& proxy) {
        return proxy->Moved() || (proxy->IsDynamic() && proxy->Body().isInWorld() && proxy->Body().isActive());
    });
    // A step in which the last body falls asleep began with it awake, so it is not quiet. The next
    // one is quiet but still runs in full and sets `settled_`; the one after that is the first to
    // be skipped.
    if (quiet && settled_)
        return world_.computeOverlappingPairs();
    for (const auto& proxy : proxies_)
        proxy->BeforeStep();
    // With 0 sub-steps Bullet advances once by exactly the time given, and the blending between
    // steps is left to ShowPose.
    world_.stepSimulation(Clock::kFixedStep, 0);
    for (const auto& proxy : proxies_)
        proxy->AfterStep();
    ReportTriggers();
    settled_ = quiet && Asleep();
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
    // Each proxy's bounds, found once for all the triggers.
    bounds_.clear();
    for (std::size_t t = 0; t < proxies_.size(); ++t) {
        const BodyProxy& trigger = *proxies_[t];
        if (!trigger.Source()->isTrigger)
            continue;
        // Filled at the first trigger, so a scene without any pays nothing. The indices match
        // those of `proxies_`.
        if (bounds_.empty())
            for (const auto& proxy : proxies_)
                bounds_.push_back(proxy->WorldBounds());
        // A visitor needs a RigidBody. Only the trigger's mask is asked, unlike in a contact,
        // where both must agree.
        for (std::size_t v = 0; v < proxies_.size(); ++v)
            if (const BodyProxy& visitor = *proxies_[v];
                v != t && visitor.Owner() && bounds_[t].Overlaps(bounds_[v]) &&
                (trigger.Source()->collidesWith & MaskOf(visitor.Source()->object().layer)) != 0)
                overlaps_.push_back({trigger.Source(), visitor.Source()});
    }
    if (overlaps_ == earlierOverlaps_)
        return;
    // Hooks run only after both lists are complete and `proxies_` is no longer read here, since a
    // hook may enable a collider and so grow it. Exits are told before entries.
    for (const Overlap& overlap : earlierOverlaps_)
        if (std::ranges::find(overlaps_, overlap) == overlaps_.end())
            Tell(overlap, &Component::OnTriggerExit);
    for (const Overlap& overlap : overlaps_)
        if (std::ranges::find(earlierOverlaps_, overlap) == earlierOverlaps_.end())
            Tell(overlap, &Component::OnTriggerEnter);
}

void PhysicsWorld::Tell(const Overlap& overlap, void (Component::*hook)(Collider&)) {
    // Each side is handed the other's collider, so if one is gone nobody is told, not even of the
    // exit.
    if (!overlap.trigger || !overlap.visitor)
        return;
    const auto tell = [hook](const Object& listener, Collider& other) {
        // By index, with the size asked anew each time, because a hook may change the list of
        // components.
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
