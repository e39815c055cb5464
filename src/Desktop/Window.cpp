#include "Desktop/Window.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Assets.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#ifdef VELLORO_SANITIZE
// Keeps the graphics driver loaded: once it is gone, all that its globals held looks like a leak.
extern "C" int dlclose(void* /*library*/) { return 0; }
// SDL never shuts D-Bus down, and leaves a little of its memory behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

constexpr Pixels kSmallestWindow{100};
// The rest is left for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Pixels FittedToDisplay(Pixels size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    const Vec2 room = Vec2(usable.w, usable.h) * kLargestShareOfDisplay / Vec2(size);
    return Vec2(size) * std::min({room.x, room.y, 1.f});
}

void SetIcon(SDL_Window* window) {
    const std::string name = "Pictures/App/Icon.svg";
    const auto file = Assets::Locate(name);
    SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr;
    if (!icon)
        return Log::Error("The picture {} is missing or unreadable", name);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// Shows a few pictures, each a shade too dark to tell from black and unlike the last, and reads back after each
/// whether the surface still holds it. A driver with one back buffer keeps it; one that hands out another buffer
/// holds an older picture or none, and a picture drawn in part there would be wrong.
bool ProbeKeepsPictures(SDL_Window* window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glm::u8vec4 before(0);
    for (int shade = 1; shade <= 3; ++shade) {
        glClearColor(0, 0, float(shade * 8) / 255, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glm::u8vec4 shown(0);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
        SDL_GL_SwapWindow(window);
        glm::u8vec4 kept(0);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &kept);
        if (kept != shown || shown == std::exchange(before, shown))
            return false;
    }
    return true;
}

} // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would fall back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open a display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Kind kind, Pixels size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // For models lifted over the interface, so that they can be drawn straight on the surface.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    if (kind == Kind::Visible)
        size = FittedToDisplay(size);
    window_.reset(SDL_CreateWindow("Velloro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        Fail("Cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        Fail("Cannot start OpenGL ES 3.0");
    keepsPictures_ = ProbeKeepsPictures(Handle());
    GLint depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    hasDepth_ = depthBits > 0;
    if (kind == Kind::Visible) {
        SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
        SetIcon(Handle());
    }
}

Viewport Window::CurrentViewport() const {
    Viewport viewport;
    SDL_GetWindowSize(Handle(), &viewport.window.x, &viewport.window.y);
    SDL_GL_GetDrawableSize(Handle(), &viewport.surface.x, &viewport.surface.y);
    return viewport;
}

bool Window::IsHidden() const {
    return (SDL_GetWindowFlags(Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void ShowStopInBox(const std::string& reason) {
    // The box is shown by a copy of the process, which would write again whatever it found still buffered.
    std::fflush(nullptr);
    // Without a display this fails at once, and the line on standard error has to do.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velloro", reason.c_str(), nullptr);
}
