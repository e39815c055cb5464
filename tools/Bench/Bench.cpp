/*
 * Steps the running application through a fixed number of frames, times the parts of each, and
 * reduces them to a median per field and the worst frame. Drawing takes place inside the step, so
 * it is timed there and subtracted afterwards. A launch is timed as a single frame.
 */
#include "Bench/Bench.h"

#include "Engine/Core/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/World.h"

namespace {

double MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of all the threads of the process so far.
double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
}

// Keeps three decimals: 16.66667 becomes 16.667.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

} // namespace

Measurement Measure(double seconds, const std::function<void()>& beforeFrame) {
    Application& application = Application::Get();
    const Window window(Window::Kind::Offscreen, Screen::Get().size);
    Renderer renderer(Renderer::Smoothing::Never);
    const auto draw = [&] {
        renderer.Draw();
        Renderer::Finish();
    };
    draw(); // The first picture compiles the shaders and rasterises the sprites.
    renderer.SpreadRasterizing();

    Measurement result;
    result.objects = int(FindAll<RigidBody>().size());
    // At least one frame, so that there is a median even for zero seconds; 2 seconds give 120.
    std::vector<Measurement> frames(std::max(std::lround(seconds / Playtest::kFrameTime), 1L));
    for (Measurement& one : frames) {
        if (beforeFrame)
            beforeFrame();
        // Made before the counters are read, so that wrapping the callback adds nothing to the
        // frame's allocations.
        const std::function<void()> timedDraw = [&] { one.draw = MillisecondsOf(draw); };
        const std::int64_t allocatedBefore = allocationCount;
        const double processorBefore = ProcessorMilliseconds();
        one.frame = MillisecondsOf([&] { application.Step(Playtest::kFrameTime, timedDraw); });
        one.cpu = ProcessorMilliseconds() - processorBefore;
        one.allocations = double(allocationCount - allocatedBefore);
        one.physics = application.PhysicsSeconds() * 1000;
        // A frame of 10 ms with 4 of drawing and 3 of physics leaves 3.
        one.logic = one.frame - one.draw - one.physics;
        result.worst = std::max(result.worst, Rounded(one.frame));
    }

    const auto middle = frames.begin() + std::ssize(frames) / 2;
    for (const auto field : {&Measurement::logic, &Measurement::physics, &Measurement::draw, &Measurement::frame,
                             &Measurement::cpu, &Measurement::allocations}) {
        // Reorders the frames for each field, so the medians can come from different frames and
        // need not add up. Of 120 frames it takes the 61st smallest.
        std::ranges::nth_element(frames, middle, {}, field);
        result.*field = Rounded(*middle.*field);
    }
    return result;
}

Measurement MeasureLaunch(const std::function<void()>& launch) {
    Measurement result;
    result.frame = result.worst = Rounded(MillisecondsOf(launch));
    return result;
}
