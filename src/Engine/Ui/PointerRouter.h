#pragma once

#include "Engine/Scene/Component.h"

/// Hears the presses on its object's rectangle, and on descendants that catch the pointer.
class Pressable : public Component {
public:
    virtual void OnPressChanged(bool /*held*/) {}
    /// Released over it without having dragged a scroll view.
    virtual void OnClick() = 0;

protected:
    void OnCollect(DrawList& list) override;
};

/// Hears the drags and the wheel in the same places. Distances are canvas units, y up.
class Draggable : public Component {
public:
    virtual void OnGrab() = 0;
    virtual void OnDrag(Vec2 distance) = 0;
    virtual void OnLetGo() = 0;
    virtual void OnWheel(float notchesUp) = 0;

protected:
    void OnCollect(DrawList& list) override;
};

/// Hands the pointer to the interface. Points are on the screen.
class PointerRouter {
public:
    /// The topmost object that would catch a press at `point`, or empty.
    static Ref<Object> ObjectAt(Vec2 point);

    /// True if the interface caught the press.
    bool Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    static void Wheel(Vec2 point, float notchesUp);

private:
    Ref<Pressable> pressed_;
    Ref<Draggable> grabbed_;
    Vec2 anchor_{0};
    bool dragging_ = false;
};
