/*
 * Keeps the scene tree and works out where each node lies in it. Setters store local values and
 * mark the node and its descendants stale; the matrix and rectangle are worked out again on the
 * next read, parents first. Rotation and scale are not cached: they are multiplied up the parent
 * chain on each call. Changes to parent or activity end in the world's Reconcile, which may run
 * component hooks before the call returns. Destroying only marks and queues a node.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <limits>

namespace {

// A zero divisor leaves the value as it is: 6 over 3 gives 2, but 6 over 0 gives 6.
float SafeRatio(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

} // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

void Object::Attach(std::unique_ptr<Component> component) {
    // The component is stored before it is adopted, because adopting may run its hooks at once,
    // and those may search this object for it.
    Component& added = *components_.emplace_back(std::move(component));
    World::Get().Adopt(*this, added);
}

Object& Object::Child(std::string childName, const Box& box) {
    return World::Get().Create(std::move(childName), this).SetBox(box);
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Ref<Object> Object::Find(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName)
            return child;
        if (auto found = child->Find(descendantName))
            return found;
    }
    return {};
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : World::Get().roots_; }

void Object::SetParent(Ref<Object> parent) {
    // The check comes before any change, so the tree is untouched when this throws. The walk
    // starts at the new parent itself, which also rules out an object becoming its own parent.
    for (const Object* above = parent.Get(); above; above = above->parent_)
        if (above == this)
            throw std::logic_error("'" + name + "' cannot be its own descendant");
    // Siblings() follows parent_, so the object must leave its old list before parent_ changes and
    // join the new one after.
    std::erase(Siblings(), this);
    parent_ = parent.Get();
    Siblings().push_back(this);
    Invalidate();
    World::Get().Reconcile(*this);
}

void Object::SetParentKeepingWorld(Ref<Object> parent) {
    // These are read first, since SetParent keeps the local values and so moves the object in the
    // world.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    const Vec3 above = parent ? parent->Scale() : Vec3(1);
    SetParent(parent);
    SetLocalScale({SafeRatio(scale.x, above.x), SafeRatio(scale.y, above.y), SafeRatio(scale.z, above.z)});
    SetRotation(rotation).SetPosition(position);
}

int Object::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out of the list here, so size() is the last valid place. Among three
    // siblings, index 5 is clamped to 2, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Object& Object::SetActive(bool active) {
    // Without a change of the flag there is nothing to reconcile, so repeated calls run no hooks.
    if (std::exchange(activeSelf_, active) != active)
        World::Get().Reconcile(*this);
    return *this;
}

void Object::Destroy() {
    // The flag lets an object into the queue only once, however often this is called.
    if (!std::exchange(doomed_, true))
        World::Get().doomed_.emplace_back(*this);
}

void Object::DestroyAfter(float seconds) {
    Tasks::After(*this, seconds, [this] { Destroy(); });
}

// Destroy marks only the object it is called on, so a descendant has to ask its ancestors.
bool Object::IsDestroyPending() const { return doomed_ || (parent_ && parent_->IsDestroyPending()); }

Object& Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position)
        Invalidate();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    rotation_ = glm::normalize(rotation);
    Invalidate();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale)
        Invalidate();
    return *this;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

Object& Object::SetPosition(Vec3 position) {
    // The local position counts from the anchor point, not from the parent's pivot. If the point
    // is at x 10 in the parent's space and the anchor point at x 4, the local x is 6.
    return SetLocalPosition(parent_ ? parent_->PointToLocal(position) - Vec3(AnchorPoint(), 0) : position);
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::Rotate(Vec3 localAxis, float degrees) { SetLocalRotation(rotation_ * AngleAxis(degrees, localAxis)); }

const Mat4& Object::ToWorld() const {
    Refresh();
    return toWorld_;
}

Vec3 Object::PointToLocal(Vec3 world) const {
    Mat4 matrix = ToWorld();
    // A flat object (scale 0 in depth) still has a place for every point of its plane.
    if (Vec3(matrix[2]) == Vec3(0))
        matrix[2] = Vec4(Rotation() * kForward, 0);
    // A matrix this close to singular has no usable inverse.
    if (std::abs(glm::determinant(matrix)) < 1e-18f)
        return Vec3(0);
    return glm::inverse(matrix) * Vec4(world, 1);
}

Object& Object::SetBox(const Box& box) {
    box_ = box;
    // A box places the object in x and y only; its depth stays.
    position_ = {box.position, position_.z};
    Invalidate();
    return *this;
}

Box Object::GetBox() const {
    Box box = box_;
    box.position = position_;
    return box;
}

Object& Object::SetSize(Vec2 size) {
    // The size is the box's own plus a share of the parent's, so only the difference goes into the
    // box. With a parent 100 wide, anchors 0 and 1 and a box width of -20, the width is 80; asking
    // for 50 adds -30, and 100 - 50 gives 50.
    if (const Vec2 growth = size - Size(); growth != Vec2(0)) {
        box_.size += growth;
        Invalidate();
    }
    return *this;
}

const Rect& Object::Area() const {
    Refresh();
    return area_;
}

Vec2 Object::AnchorPoint() const {
    // The pivot picks a point between the two anchors: with anchors 0.2 and 0.6 and pivot 0.5, the
    // point is at 0.4 of the parent's area. A root has no anchors to follow and measures from
    // zero.
    return parent_ ? parent_->Area().At(glm::mix(box_.anchorMin, box_.anchorMax, box_.pivot)) : Vec2(0);
}

void Object::Invalidate() {
    // A stale object's descendants are all stale already.
    if (!std::exchange(stale_, true))
        for (Object* child : children_)
            child->Invalidate();
}

// Reading the parent's size and matrix refreshes the parent too, so a fresh object never has a
// stale ancestor. Invalidate relies on that when it stops at an object that is already stale.
void Object::Refresh() const {
    if (!std::exchange(stale_, false))
        return;
    const Vec2 size = box_.size + (parent_ ? parent_->Size() * (box_.anchorMax - box_.anchorMin) : Vec2(0));
    // The pivot is the origin of the rectangle: a width of 100 with pivot 0.25 runs from -25 to
    // 75.
    area_ = {-size * box_.pivot, size * (1.f - box_.pivot)};
    toWorld_ = Compose(position_ + Vec3(AnchorPoint(), 0), rotation_, scale_);
    if (parent_)
        toWorld_ = parent_->ToWorld() * toWorld_;
}

Object& Instantiate(const Template& recipe, Ref<Object> parent) { return World::Get().Build(recipe, parent); }

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    return Instantiate(
        [&](Object& root) {
            // Placing the root after the recipe overrides a placement that the recipe gave it, and
            // is still inside Build, so hooks are held back.
            recipe(root);
            root.SetPosition(position).SetRotation(rotation);
        },
        parent);
}
