#pragma once

#include "Engine/Physics/Physics.h"

class ObjectForMatch;

/// Turns the pointer into highlights and taps on the field.
class SelectionDetection : public Component {
public:
    /// The switch for all input on the field. Anyone may raise it, and the last raise wins, except that
    /// nothing switches it on while a hold lives.
    static inline Event<bool> OnSelectionModeChange;
    /// Keeps input on the field off as long as `hold` lives: for what moves objects and must not be
    /// interrupted, and for the rest of a won level.
    static void HoldOffWhile(Lifetime hold);

    LayerMask clickMask = 0;
    float rayLenght = 10; ///< Field units.

    bool isSelectionActive() const;
    /// The object whose collider a press at that screen point would reach, or empty.
    Ref<Object> ObjectAt(Vec2 point) const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void ChangeSelectionMode(bool status) { active_ = status; }
    void Hover();

    Ref<ObjectForMatch> _selectedObject;
    bool active_ = false;
};
