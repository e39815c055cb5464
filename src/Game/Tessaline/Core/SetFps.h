#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Scene/Component.h"

namespace Tessaline::Core {

/// Sets the target frame rate when it starts.
class SetFps : public Component {
public:
    int fps = 60; ///< Frames a second.

private:
    void OnStart() override { Screen::Get().targetFrameRate = fps; }
};

} // namespace Tessaline::Core

using Tessaline::Core::SetFps;
