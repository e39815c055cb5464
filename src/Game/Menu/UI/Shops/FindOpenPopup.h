#pragma once

#include "Engine/Scene/World.h"

/// The first popup of type `T` that is not closing, or empty.
template <class T> Ref<T> FindOpenPopup() {
    for (const Ref<T>& popup : FindAll<T>())
        if (!popup->IsClosing())
            return popup;
    return {};
}
