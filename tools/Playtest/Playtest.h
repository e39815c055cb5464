#pragma once

#include "Desktop/DesktopServices.h"
#include "Desktop/Window.h"
#include "Engine/Application.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Renderer.h"

#include <optional>

/// The whole game with no window, on a virtual clock, played through the pointer. Failures are exceptions.
class Playtest {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    struct Options {
        ApplicationOptions application;
        ServiceOptions services;
    };

    /// Launches the game.
    explicit Playtest(const Options& options);

    void Frame();
    void Wait(double seconds);
    void Suspend(double seconds);
    /// Plays `seconds` in the background, as a window that has lost focus: paused, yet still drawn.
    void Away(double seconds);
    /// Plays until `done`; throws, naming `what`, after two minutes.
    void WaitUntil(const std::string& what, const std::function<bool()>& done);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Taps the topmost button of that name, scrolling to it if need be, and waits until it has fired.
    void Press(const std::string& button);

    /// Plays two more frames, draws both and gives the picture of the second: what a window that shows every frame
    /// shows, though the frames before were not drawn.
    Bitmap Picture();
    /// Saves `Picture()`.
    void Shot(const std::string& file);
    /// Which of the field's models shows at each pixel of the screen now (`Renderer::IdentifyModels`).
    std::vector<std::uint32_t> IdentifyModels();
    /// As when the window is closed.
    void Quit() { application_.Quit(); }

private:
    Renderer& Drawing();

    Application application_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
};
