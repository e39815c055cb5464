#pragma once

#include "Engine/Scene/Component.h"

namespace Tessaline::Core {

/// Marks the button that a phone's back button presses: a popup's close button, or a level's pause button.
/// The scene presses the one in its topmost popup or, with none open, its own.
class BackButton : public Component {};

} // namespace Tessaline::Core

using Tessaline::Core::BackButton;
