#pragma once

#include "Engine/Core/Math.h"

#include <functional>
#include <span>

/// Shows only some rectangles of the back buffer of the current context's window, where the driver reports that it
/// can copy a part of it to what the window shows: the back buffer is then left as it was, holding the whole picture.
class PartShow {
public:
    /// Asks the driver of the current context.
    PartShow();

    bool Works() const { return bool(copy_); }
    /// Shows `parts` of a surface of `surface` pixels, given from its top left.
    void Show(std::span<const Rect> parts, Pixels surface) const;

private:
    /// Copies a rectangle given from the bottom left, as OpenGL counts.
    std::function<void(Pixels corner, Pixels size)> copy_;
};
