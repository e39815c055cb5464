/*
 * Resizes an object through its present size; a null reference is logged and goes no further.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"

namespace Utility {

/// Keeps the width.
inline void SetHeight(Ref<Object> rectTransform, float height) {
    if (!rectTransform)
        return Log::Error("Cannot set the height: the rectangle is null");
    rectTransform->SetSize({rectTransform->Size().x, height});
}

} // namespace Utility
