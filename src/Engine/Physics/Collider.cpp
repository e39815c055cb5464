/*
 * Answers the game's calls on bodies and colliders through the run's PhysicsWorld. Where there is
 * no dynamic body, velocity reads as zero, setting it does nothing and the body counts as
 * sleeping.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace {

btRigidBody* BodyOf(const RigidBody& body) { return PerRun<PhysicsWorld>().DynamicBodyOf(body); }

} // namespace

Vec3 RigidBody::Velocity() const {
    const btRigidBody* body = BodyOf(*this);
    return body ? FromBullet(body->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* body = BodyOf(*this)) {
        body->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, whatever its velocity.
        body->activate();
    }
}

void RigidBody::WakeUp() {
    if (const btRigidBody* body = BodyOf(*this))
        body->activate();
}

bool RigidBody::IsSleeping() const {
    const btRigidBody* body = BodyOf(*this);
    return !body || !body->isActive();
}

Bounds Collider::WorldBounds() const { return BodyProxy::BoundsOf(*this); }

void Collider::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }
