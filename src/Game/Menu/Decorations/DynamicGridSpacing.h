#pragma once

#include "Engine/Ui/Layout.h"

/// Spreads the grid on its object out on screens taller than the reference.
class DynamicGridSpacing : public Component {
public:
    float baseResolutionHeight = 1920;

    void AdjustSpacing();

private:
    void OnStart() override;

    Ref<Grid> gridLayoutGroup;
    float baseSpacing = 150;
};
