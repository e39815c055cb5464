/*
 * Picks the canvas's width-or-height match from the configuration by exact screen size.
 */
#include "Game/Tessaline/Game/UI/AdjustCanvasToResolution.h"

#include "Engine/Core/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

void AdjustCanvasToResolution::OnCreate() {
    const GameConfiguration& config = KestraneManager::instance->gameConfig;
    // Both width and height must be equal; the first matching entry wins, and any other size gets
    // the default.
    const auto fitting = std::ranges::find(config.resolutionOverrides, Screen::Get().size,
                                           [](const auto& entry) { return Pixels(entry.width, entry.height); });
    Canvas& canvas = *object().Get<Canvas>();
    canvas.matchWidthOrHeight =
        fitting == config.resolutionOverrides.end() ? config.defaultCanvasScalingMatch : fitting->canvasScalingMatch;
    // The new match is set first, so that this fit uses it.
    canvas.Fit();
}
