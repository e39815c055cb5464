#pragma once

#include "Engine/Render/Renderer.h"

/// Tells when the screen has come to rest, so that what a still screen costs can be measured: every falling body
/// asleep and no frame that drew the field whole for a second; and when that ends.
class RestWatch {
public:
    static constexpr double kQuietSeconds = 1;

    enum class Change { None, Rested, Moved };
    /// Takes a frame that lasted `seconds` and drew `frame`, with the physics as it is now.
    Change Frame(double seconds, Renderer::Frame frame);
    bool AtRest() const { return atRest_; }

private:
    double quiet_ = 0;
    bool atRest_ = false;
};
