#pragma once

#include "Desktop/Viewport.h"

#include <memory>
#include <string>

struct SDL_Window;

/// A window with a current OpenGL ES 3.0 context.
class Window {
public:
    enum class Kind {
        Visible,
        Offscreen, ///< Needs no display.
    };

    /// A visible one is made smaller if the display is. Throws with one clear line when there is no display or no
    /// context to be had.
    Window(Kind kind, Pixels size);

    SDL_Window* Handle() const { return window_.get(); }
    Viewport CurrentViewport() const;
    bool IsHidden() const; ///< Or minimised.
    /// Whether a swap leaves the surface holding the picture just shown, as a probe found when it opened.
    bool KeepsPictures() const { return keepsPictures_; }
    /// Whether its surface has a depth buffer, as the driver reports.
    bool HasDepth() const { return hasDepth_; }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool keepsPictures_ = false;
    bool hasDepth_ = false;
};

/// Says why the game stopped in a message box, where a display is at hand, and returns once the player has closed
/// it: a player who started the game from a desktop icon sees no terminal.
void ShowStopInBox(const std::string& reason);
