#pragma once

#include "Engine/Scene/Component.h"

namespace Tessaline::Game::UI {

/// Gives the canvas on its object the scaling that the configuration names for the screen's size, once.
class AdjustCanvasToResolution : public Component {
    void OnCreate() override;
};

} // namespace Tessaline::Game::UI

using Tessaline::Game::UI::AdjustCanvasToResolution;
