#pragma once

#include "Engine/Scene/Component.h"

/// On the suitcase's trigger: swallows the objects that fly in, and has the lid shut behind the last.
class FillObjectDestroyer : public Component {
    void OnTriggerEnter(Collider& other) override;
};
