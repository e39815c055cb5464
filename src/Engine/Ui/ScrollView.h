#pragma once

#include "Engine/Ui/PointerRouter.h"

/// Moves `content` up and down within its object's rectangle, by dragging with inertia and by the wheel.
class ScrollView : public Draggable {
public:
    enum class Limits { Elastic, Clamped, Unrestricted };

    /// Adds a clipped view with an empty content that is as wide as the view and hangs from its top.
    static ScrollView& AddTo(Object& viewport);

    Ref<Object> content;
    Limits limits = Limits::Elastic;
    bool draggable = true;
    Event<> onValueChanged;

    /// How far the content's top lies above the view's.
    float Offset() const { return content->AnchoredPosition().y; }
    float MaxOffset() const;
    /// Also stops it coasting.
    void SetOffset(float offset);
    /// 1 at the top and 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position) { SetOffset((1 - position) * MaxOffset()); }
    float Velocity() const { return velocity_; }
    bool IsHeld() const { return held_; }

    void OnGrab() override;
    void OnDrag(Vec2 distance) override;
    void OnLetGo() override { held_ = false; }
    void OnWheel(float notchesUp) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override { held_ = false; }
    void MoveTo(float offset);
    /// How far it is past an end; negative at the top.
    float Excess() const;

    bool held_ = false;
    float velocity_ = 0;
    float lastOffset_ = 0;
};
