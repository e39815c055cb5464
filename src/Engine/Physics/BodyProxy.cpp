/*
 * Keeps one Bullet body in line with a collider and its mover, which is the object of the owning
 * RigidBody or else the collider's own. Sync carries the game's changes to the body, BeforeStep
 * and AfterStep bracket a simulation step, and ShowPose carries the result back to a dynamic
 * mover. Both directions share `shown_`: a mover pose that differs from it was set from outside,
 * and wins over the simulation.
 */
#include "Engine/Physics/BodyProxy.h"

#include "Engine/Core/Clock.h"

namespace {

// Well above Bullet's defaults, with which a deep pile never stops trembling.
constexpr float kSleepSpeed = 1.5f;
constexpr float kSleepSpin = 3;
// Slow enough that nothing squeezed out of a pile passes through a wall in one step.
constexpr float kTopSpeed = 14;
constexpr float kSmallestScale = 0.02f;

btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ::ToBullet(position)); }

Vec3 ShapeScale(const Collider& collider) {
    // A mirrored scale counts by its size, and the floor keeps a flattened object from losing its
    // volume: (-2, 0, 1) becomes (2, 0.02, 1).
    return glm::max(glm::abs(collider.object().Scale()), Vec3(kSmallestScale));
}

std::unique_ptr<btConvexShape> MakeShape(const Collider::Shape& shape) {
    if (const auto* cuboid = std::get_if<Collider::Cuboid>(&shape))
        return std::make_unique<btBoxShape>(::ToBullet(cuboid->size / 2.f));
    if (const auto* sphere = std::get_if<Collider::Sphere>(&shape))
        return std::make_unique<btSphereShape>(sphere->radius);
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(0.02f);
    for (const Vec3 point : std::get<Collider::Hull>(shape).points)
        hull->addPoint(::ToBullet(point), false);
    // The points went in with `false`, which puts off the bounds, so they must be found before the
    // hull is used.
    hull->recalcLocalAabb();
    return hull;
}

btTransform ShapePlacement(const Collider& collider) {
    Vec3 center{0};
    if (const auto* cuboid = std::get_if<Collider::Cuboid>(&collider.shape))
        center = cuboid->center;
    else if (const auto* sphere = std::get_if<Collider::Sphere>(&collider.shape))
        center = sphere->center;
    return ToBullet(collider.object().PointToWorld(center), collider.object().Rotation());
}

Bounds BoundsAt(const btConvexShape& shape, const btTransform& placement) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(placement, min, max);
    return {FromBullet((min + max) / 2), FromBullet((max - min) / 2)};
}

} // namespace

// Members are built in the order of their declaration: `body_` needs `shape_`, and `previous_`
// copies `offset_`. The body stays massless and outside the world until the first Sync.
BodyProxy::BodyProxy(Collider& collider, btDiscreteDynamicsWorld& world)
    : collider_(collider), owner_(collider.object().GetAbove<RigidBody>()), enabled_(collider.WhileEnabled()),
      world_(world), shape_(MakeShape(collider.shape)), body_(0, nullptr, shape_.get()),
      offset_(btTransform::getIdentity()), previous_(offset_) {
    body_.setUserPointer(this);
    body_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    body_.setFriction(0.6f);
    body_.setDamping(0.1f, 0.6f);
}

BodyProxy::~BodyProxy() {
    if (body_.isInWorld())
        world_.removeRigidBody(&body_);
}

Bounds BodyProxy::BoundsOf(const Collider& collider) {
    const auto shape = MakeShape(collider.shape);
    shape->setLocalScaling(::ToBullet(ShapeScale(collider)));
    return BoundsAt(*shape, ShapePlacement(collider));
}

Bounds BodyProxy::WorldBounds() const { return BoundsAt(*shape_, body_.getWorldTransform()); }

std::optional<Bounds> BodyProxy::Sync() {
    // Read before Configure overwrites `setUp_`.
    const bool isNew = setUp_.motion == Motion::Unset;
    const bool driven = owner_ && (owner_->isKinematic || collider_->isTrigger);
    const Motion motion = !owner_ ? Motion::Fixed : driven ? Motion::Kinematic : Motion::Dynamic;
    const SetUp setUp{motion, collider_->object().layer, collider_->collidesWith};
    const Vec3 scale = ShapeScale(*collider_);
    const Pose pose = MoverPose();

    // `scale_` starts at zero and ShapeScale never goes below kSmallestScale, so the first Sync
    // always rescales and thereby fills in `offset_`.
    const bool rescaled = scale != scale_;
    const bool reconfigured = setUp != setUp_;
    const bool displaced = pose != shown_;
    if (!rescaled && !reconfigured && !displaced)
        return std::nullopt;

    const Bounds before = WorldBounds();
    // The order matters: Rescale renews `offset_`, Teleport places the body with it, and Configure
    // adds the body to the world where it then lies.
    if (rescaled)
        Rescale(scale);
    // A dynamic body that was only rescaled keeps its place and speed, because its mover may be
    // showing a pose from between two steps.
    if (isNew || displaced || reconfigured || (rescaled && !IsDynamic()))
        Teleport(pose);
    if (reconfigured)
        Configure(setUp);
    moved_ = true;
    if (IsDynamic())
        body_.activate();
    // The world is told not to refresh the bounds of inactive bodies, so a fixed one that has
    // moved needs it done here.
    if (body_.isInWorld())
        world_.updateSingleAabb(&body_);
    // Nothing can have rested on a body that is new, is a trigger or touches no layer. One whose
    // mask has only now become zero still reports its old bounds, as others may have lain on it.
    if (isNew || collider_->isTrigger || (!reconfigured && setUp.collidesWith == 0))
        return std::nullopt;
    return before;
}

void BodyProxy::Configure(const SetUp& setUp) {
    // Bullet takes the layer and mask only when a body is added, so a change means taking it out
    // and adding it again.
    if (body_.isInWorld())
        world_.removeRigidBody(&body_);
    // Set first, because IsDynamic, used by ApplyMass and below, reads it.
    setUp_ = setUp;
    ApplyMass();
    body_.setInterpolationWorldTransform(body_.getWorldTransform());
    body_.setAngularFactor(owner_ && owner_->freezeRotation ? 0 : 1);
    body_.setLinearFactor({1, owner_ && owner_->freezeHeight ? 0.f : 1.f, 1});
    body_.forceActivationState(IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (!collider_->isTrigger)
        world_.addRigidBody(&body_, int(MaskOf(setUp.layer)), int(setUp.collidesWith));
}

void BodyProxy::Rescale(Vec3 scale) {
    scale_ = scale;
    shape_->setLocalScaling(::ToBullet(scale));
    const Pose pose = MoverPose();
    // Solves placement = mover * offset. Unrotated, with the mover at x = 3 and the shape at 5,
    // the offset is 2; Teleport to 10 then puts the body at 12, and ShowPose takes the 2 off
    // again.
    offset_ = ToBullet(pose.position, pose.rotation).inverseTimes(ShapePlacement(*collider_));
    ApplyMass();
}

void BodyProxy::ApplyMass() {
    btVector3 inertia(0, 0, 0);
    if (IsDynamic())
        shape_->calculateLocalInertia(owner_->mass, inertia);
    body_.setMassProps(IsDynamic() ? owner_->mass : 0, inertia);
    body_.updateInertiaTensor();
    body_.setCollisionFlags(IsDynamic()                          ? 0
                            : setUp_.motion == Motion::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                                 : btCollisionObject::CF_STATIC_OBJECT);
}

void BodyProxy::Teleport(const Pose& pose) {
    shown_ = pose;
    // Set together with the body, so that ShowPose has no distance to blend over and the object
    // does not glid from its old place.
    previous_ = ToBullet(pose.position, pose.rotation) * offset_;
    body_.setWorldTransform(previous_);
    body_.setLinearVelocity({0, 0, 0});
    body_.setAngularVelocity({0, 0, 0});
    body_.updateInertiaTensor();
}

void BodyProxy::BeforeStep() {
    previous_ = body_.getWorldTransform();
    // A kinematic body that is awake keeps all that it touches awake, so it sleeps whenever it stands still.
    if (setUp_.motion == Motion::Kinematic) {
        body_.forceActivationState(moved_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        body_.setLinearVelocity({0, 0, 0});
        body_.setAngularVelocity({0, 0, 0});
    }
    moved_ = false;
}

void BodyProxy::AfterStep() {
    // Only the length changes: a speed of 28 is multiplied by 14 / 28, in the same direction.
    if (const float speed = body_.getLinearVelocity().length(); IsDynamic() && speed > kTopSpeed)
        body_.setLinearVelocity(body_.getLinearVelocity() * (kTopSpeed / speed));
    // The step that pushes a body out of a deep overlap has already moved it, at whatever speed.
    constexpr float kLongestStep = kTopSpeed * Clock::kFixedStep;
    // A reference into the body's own transform, so the assignment below moves the body and leaves
    // its rotation and velocity alone.
    btVector3& place = body_.getWorldTransform().getOrigin();
    if (const float travel = place.distance(previous_.getOrigin()); IsDynamic() && travel > kLongestStep)
        place = previous_.getOrigin().lerp(place, kLongestStep / travel);
}

void BodyProxy::ShowPose(float fraction) {
    if (!IsDynamic() || !owner_ || owner_->isKinematic)
        return;
    const bool asleep = !body_.isActive();
    // The exchange must run on each call that gets here. The first call that finds the body asleep
    // still writes its final pose, and later ones return early. A mover away from `shown_` has
    // been moved by the game, and writing would undo that before Sync sees it.
    if ((std::exchange(settled_, asleep) && asleep) || MoverPose() != shown_)
        return;
    const btTransform& current = body_.getWorldTransform();
    const float t = asleep ? 1 : fraction;
    const btTransform between(previous_.getRotation().slerp(current.getRotation(), t),
                              previous_.getOrigin().lerp(current.getOrigin(), t));
    const btTransform mover = between * offset_.inverse();
    const btQuaternion q = mover.getRotation();
    Mover().SetRotation({q.w(), q.x(), q.y(), q.z()}).SetPosition(FromBullet(mover.getOrigin()));
    // Read back from the object, so that rounding on the way through it is not taken for a move by
    // the exact comparison in Sync.
    shown_ = MoverPose();
}
