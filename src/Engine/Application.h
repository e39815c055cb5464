#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"
#include "Engine/Storage/Files.h"

#include <functional>

struct ApplicationOptions {
    Files::Path dataFolder;
    Files::Path assetFolder;
    Pixels screenSize{540, 960};
    std::uint64_t seed = 1;
    std::optional<UtcTime> virtualDate; ///< Without it the date is the system's.
    bool developerKeys = false;
};

/// One run of the game, from launch to exit. Only one exists at a time, and all `PerRun` state ends with it.
class Application {
public:
    /// Throws when the data folder cannot be used.
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    /// Tears the objects down without the quit hooks, as a killed process would not run them either.
    ~Application();

    static Application& Get();
    const ApplicationOptions& Options() const { return options_; }

    /// Loads the first scene and reports a resume. Throws if a component called `FailStartUp`, or if a saved file
    /// could not be read (as `Step` does then).
    void Launch(const std::string& scene);
    void FailStartUp(std::string reason) { startUpFailure_ = std::move(reason); }

    /// Runs one frame; `draw` is called at the point where the frame is complete.
    void Step(double realSeconds, const std::function<void()>& draw = {});
    void SetPaused(bool paused);
    /// Runs the quit hooks, once.
    void Quit();

    /// Wall-clock seconds that the physics took in the last frame.
    double PhysicsSeconds() const { return physicsSeconds_; }

private:
    void RunFixedSteps();
    static void StopIfRefused();

    ApplicationOptions options_;
    std::string startUpFailure_;
    double unsteppedTime_ = 0;
    double physicsSeconds_ = 0;
    bool paused_ = true;
    bool quit_ = false;
};
