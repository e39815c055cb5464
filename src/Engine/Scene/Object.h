#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Box.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Object;

/// Builds an object tree under the given root and wires it. No hook runs until it has returned.
using Template = std::function<void(Object&)>;

/// A node of the scene: a placement, a rectangle, children and components. The scene owns it; keep a `Ref`.
/// Under a canvas the units are the canvas's, and the local position is measured from the anchors.
class Object final : public Tracked {
public:
    ~Object();

    std::string name;
    int layer = 0; ///< 0 to 31, for rays and collisions.

    // Components. Searches include disabled components and inactive objects.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T> Ref<T> Get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }
    /// On this object or the nearest ancestor.
    template <class T> Ref<T> GetAbove() const {
        for (const Object* object = this; object; object = object->parent_)
            if (auto found = object->Get<T>())
                return found;
        return {};
    }
    /// On this object or the first descendant, depth first.
    template <class T> Ref<T> GetBelow() const {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i)
            found = children_[i]->GetBelow<T>();
        return found;
    }
    template <class T> std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> all;
        if (auto own = Get<T>())
            all.push_back(own);
        for (const Object* child : children_)
            for (const auto& found : child->GetAllBelow<T>())
                all.push_back(found);
        return all;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    // Hierarchy.
    Object& Child(std::string childName, const Box& box = {}); ///< Adds an empty last child.
    Ref<Object> Parent() const { return parent_; }
    Object& Root();
    /// Changed by adding, moving or freeing a child: copy it to do those while walking.
    std::span<Object* const> Children() const { return children_; }
    Ref<Object> Find(std::string_view descendantName) const;
    void SetParent(Ref<Object> parent);             ///< Keeps the local placement; empty makes it a root.
    void SetParentKeepingWorld(Ref<Object> parent); ///< Keeps the world placement.
    int SiblingIndex() const;
    void SetSiblingIndex(int index); ///< Past the end puts it last.
    void BringToFront();

    // Life.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return active_; } ///< It and all its ancestors.
    Object& SetActive(bool active);
    /// Marks the tree; it is disabled and freed at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDestroyPending() const;
    /// Its root survives scene loads.
    void KeepAcrossScenes() { Root().kept_ = true; }

    // Placement.
    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Vec3 Position() const { return ToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const; ///< The product of the local scales.
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(Vec3 localAxis, float degrees);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    const Mat4& ToWorld() const;
    Vec3 PointToWorld(Vec3 local) const { return ToWorld() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const; ///< The origin while the scale is zero.

    // Rectangle, in the object's own space around its pivot.
    Object& SetBox(const Box& box);
    Box GetBox() const;
    Vec2 AnchoredPosition() const { return position_; }
    Object& SetAnchoredPosition(Vec2 position) { return SetLocalPosition({position, position_.z}); }
    Vec2 Size() const { return Area().Size(); }
    Object& SetSize(Vec2 size); ///< Whatever the anchors.
    const Rect& Area() const;

private:
    friend class World;

    explicit Object(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Refresh() const;

    // The `World` keeps these links right when it frees an object.
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false;
    bool doomed_ = false;
    bool kept_ = false;

    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    Box box_; // Its position is not used: `position_` holds that.

    mutable bool stale_ = true;
    mutable Mat4 toWorld_{1};
    mutable Rect area_;
};

/// Builds `recipe` and runs its creation and enable hooks; the start hooks follow before the next update.
Object& Instantiate(const Template& recipe, Ref<Object> parent = {});
/// The same, with the root placed in the world before any hook runs.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation = kNoRotation, Ref<Object> parent = {});
