#pragma once

#include "Engine/Scene/Component.h"

/// Writes the level's number into the text on its object.
class LevelNoDisplayer : public Component {
    void OnEnable() override;
};
