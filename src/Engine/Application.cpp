/*
 * Sets up the engine's shared state for one application at a time and runs its frames. Launch
 * loads the first scene, and each Step then takes the world through fixed steps, updates, layout,
 * drawing and clean-up in a set order. A refusal reported by Files ends Launch or Step with an
 * exception.
 */
#include "Engine/Application.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Together.h"
#include "Engine/Tween/Tween.h"

namespace {
Application* running = nullptr;
}

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    if (running)
        throw std::logic_error("Another application is still running");
    EndRun();
    Files::UseDataFolder(options_.dataFolder);
    Files::FinishTogether();
    Assets::UseFolder(options_.assetFolder);
    Screen::Get().size = options_.screenSize;
    Random::Seed(options_.seed);
    if (options_.virtualDate)
        Clock::UseVirtualDate(*options_.virtualDate);
    // Last, since a constructor that throws gets no destructor call to clear it.
    running = this;
}

Application::~Application() {
    // `running` is still set here, so code run by the destruction can call Get.
    World::Get().DestroyRoots(true);
    World::Get().FreeDestroyed();
    EndRun();
    running = nullptr;
}

Application& Application::Get() {
    if (!running)
        throw std::logic_error("No application is running");
    return *running;
}

void Application::Launch(const std::string& scene) {
    Scenes::Load(scene);
    // Carries out the request at once instead of at the end of a frame.
    Scenes::LoadRequested();
    if (!startUpFailure_.empty())
        throw std::runtime_error(startUpFailure_);
    StopIfRefused();
    SetPaused(false);
}

void Application::Step(double realSeconds, const std::function<void()>& draw) {
    World& world = World::Get();
    Clock::Advance(realSeconds);
    Input::BeginFrame();
    world.RunPendingStarts();
    RunFixedSteps();

    // Again, for whatever the fixed steps added, before the updates.
    world.RunPendingStarts();
    world.Broadcast<Hook::Update>();
    Tasks::Resume(Phase::Update);
    Tweens::Update();
    world.Broadcast<Hook::Animate>();
    world.Broadcast<Hook::LateUpdate>();
    Tasks::Resume(Phase::Late);
    world.RunLayout();

    if (draw)
        draw();

    Tasks::Resume(Phase::EndOfFrame);
    world.FreeDestroyed();
    // Scenes change only after drawing and freeing, so one requested during a frame does not cut
    // it short.
    Scenes::LoadRequested();
    StopIfRefused();
}

void Application::StopIfRefused() {
    if (!Files::Refusal().empty())
        throw std::runtime_error(Files::Refusal());
}

void Application::RunFixedSteps() {
    // Counts the physics calls alone, not the hooks or tweens between them.
    physicsSeconds_ = 0;
    const auto timed = [this](auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        physicsSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Time short of a whole step carries over to the next frame. If a step were 0.02 seconds, 0.05
    // would run two and leave 0.01, and ShowPoses would get 0.5. A short frame may run none.
    for (unsteppedTime_ += Clock::Delta(); unsteppedTime_ >= Clock::kFixedStep; unsteppedTime_ -= Clock::kFixedStep) {
        World::Get().Broadcast<Hook::FixedUpdate>();
        Tweens::FixedUpdate();
        timed(Physics::Step);
        Input::EndFixedStep();
    }
    timed([this] { Physics::ShowPoses(float(unsteppedTime_ / Clock::kFixedStep)); });
}

void Application::SetPaused(bool paused) {
    // The hook is sent only on a change, so repeated calls are harmless.
    if (std::exchange(paused_, paused) != paused)
        World::Get().Broadcast<Hook::Pause>(paused);
}

void Application::Quit() {
    // Set before the broadcast, so a Quit called from a hook returns at once.
    if (std::exchange(quit_, true))
        return;
    World::Get().RunPendingStarts();
    World::Get().Broadcast<Hook::Quit>();
}
