#pragma once

#include "Engine/Physics/Collider.h"

/// Tries sizes out: scales items so that each one's longest side equals that side of a reference box.
class BoxColliderScalerEditor : public Component {
public:
    std::vector<Ref<Object>> prefabs; ///< Instances of item templates.
    Ref<Collider> referenceCollider;
    float tolerance = 0.05f;

    void ScalePrefabs() const;
};
