#pragma once

#include "Engine/Ui/Image.h"

/// While enabled, sweeps a slanted gleam over the `Image` that was added to its object before it.
/// Only what the picture covers lights up.
class Shine : public Graphic {
public:
    float sweepSeconds = 0.7f;
    float pauseSeconds = 1.5f; ///< Between two sweeps.

    void Paint(Painter& painter) override;

private:
    void OnEnable() override;

    Ref<Image> image_;
    double enabledAt_ = 0;
};
