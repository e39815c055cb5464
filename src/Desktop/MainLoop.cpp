#include "Desktop/MainLoop.h"

#include "Desktop/InputEvents.h"
#include "Desktop/MixerOutput.h"
#include "Desktop/Window.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/RestWatch.h"
#include "Engine/Services/Services.h"

#include <SDL.h>

#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Not SDL's own waiting, which polls a thousand times a second when a game controller is plugged in.
constexpr std::chrono::milliseconds kNapWhileHidden{100};

void ProvideAudio() {
    try {
        Services::Provide<AudioOutput, MixerOutput>();
    } catch (const std::runtime_error& error) {
        Log::Warning("Playing without sound: {}", error.what());
    }
}

class MainLoop {
public:
    MainLoop(Application& application, Window& window) : application_(application), window_(window) {
        renderer_.SpreadRasterizing();
    }

    void Run() {
        while (HandleEvents()) {
            if (window_.IsHidden())
                Nap();
            else
                PlayFrame();
        }
    }

private:
    /// False when it is time to quit, which is also what SDL makes of SIGTERM and SIGINT.
    bool HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            // The window system may have lost what was shown, or shows it at another size.
            if (event.type == SDL_WINDOWEVENT && event.window.event != SDL_WINDOWEVENT_MOVED)
                mustPresent_ = true;
            // Another window in front is the desktop's way of sending the game to the background.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                focused_ = false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                focused_ = true;
            ReportInput(event, window_.CurrentViewport());
        }
        return true;
    }

    void SetPaused(bool paused) {
        if (std::exchange(paused_, paused) == paused)
            return;
        MixerOutput::SetPaused(paused);
        application_.SetPaused(paused);
    }

    void Nap() {
        SetPaused(true);
        SDL_EnableScreenSaver();
        std::this_thread::sleep_for(kNapWhileHidden);
        Clock::Skip(Lap());
    }

    void PlayFrame() {
        SetPaused(!focused_);
        Screen& screen = Screen::Get();
        const Viewport viewport = window_.CurrentViewport();
        screen.size = viewport.PictureSize();
        const bool exposed = std::exchange(mustPresent_, false);
        const bool resized = std::exchange(presentedSurface_, viewport.surface) != viewport.surface;
        renderer_.ShowOn({.size = viewport.surface,
                          .keepsPictures = window_.KeepsPictures(),
                          .hasDepth = window_.HasDepth(),
                          .showsLast = !exposed && !resized});
        bool drawn = false;
        const double seconds = Lap();
        application_.Step(seconds, [&] { drawn = renderer_.Draw(); });
        ReportRest(seconds);
        // A picture that has not changed stays on show as it is.
        if (drawn || exposed || resized) {
            renderer_.Present();
            SDL_GL_SwapWindow(window_.Handle());
        }
        screen.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

        // Counted from when the last frame was due, so that late wake-ups do not add up.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / std::max(screen.targetFrameRate, 1);
        nextFrame_ = std::max(nextFrame_ + period, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    /// With the developers' keys, tells the log when the screen comes to rest and when it moves again, which is when
    /// a tool may measure what a still screen costs.
    void ReportRest(double seconds) {
        if (!application_.Options().developerKeys)
            return;
        const RestWatch::Change change = restWatch_.Frame(seconds, renderer_.LastFrame());
        if (change != RestWatch::Change::None)
            Log::Info("Screen {}", change == RestWatch::Change::Rested ? "at rest" : "moving");
    }

    /// Seconds since the last call.
    double Lap() {
        const auto now = SteadyClock::now();
        return std::chrono::duration<double>(now - std::exchange(lapStart_, now)).count();
    }

    Application& application_;
    Window& window_;
    Renderer renderer_{Renderer::Smoothing::WithGpu};
    RestWatch restWatch_;
    SteadyClock::time_point lapStart_ = SteadyClock::now();
    SteadyClock::time_point nextFrame_ = lapStart_;
    bool paused_ = false;
    /// Until the window system says otherwise, as one without a window manager never does.
    bool focused_ = true;
    bool mustPresent_ = true;
    Pixels presentedSurface_{0};
};

} // namespace

void PlayInWindow(const ApplicationOptions& options, const std::string& firstScene,
                  const std::function<void()>& setUp) {
    Application application(options);
    Window window(Window::Kind::Visible, options.screenSize);
    Screen::Get().size = window.CurrentViewport().PictureSize();
    ProvideAudio();
    setUp();
    application.Launch(firstScene);
    MainLoop(application, window).Run();
    application.Quit();
}
