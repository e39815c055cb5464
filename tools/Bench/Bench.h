#pragma once

#include "Engine/Storage/Record.h"
#include "Playtest/Playtest.h"

#include <atomic>

/// Times are milliseconds a frame: wall-clock ones, and the processor time of all the threads.
struct Measurement {
    std::string name;
    int objects = 0;
    double logic = 0; ///< This and the next three are medians.
    double physics = 0;
    double draw = 0;
    double frame = 0;
    double cpu = 0; ///< Of the whole frame, the renderer's threads included.
    double worst = 0;
    double allocations = 0;   ///< Calls of `new` in the median frame.
    double peakMegabytes = 0; ///< Of the process that ran the case.

    void Fields(auto&& visit) {
        visit("case", name), FIELD(objects), visit("logic_ms", logic), visit("physics_ms", physics);
        visit("draw_ms", draw), visit("frame_ms", frame), visit("cpu_ms", cpu), visit("worst_ms", worst),
            FIELD(allocations);
        visit("peak_mb", peakMegabytes);
    }
};

/// The program's `operator new` counts here.
inline std::atomic<std::int64_t> allocationCount;

/// Plays and draws `seconds` of the running application at 60 frames a second, without multisampling.
/// `beforeFrame` is not measured.
Measurement Measure(double seconds, const std::function<void()>& beforeFrame = {});

/// One frame: from now until `launch` has a first picture ready.
Measurement MeasureLaunch(const std::function<void()>& launch);

struct BenchCase {
    std::string name;
    /// Starts an `Application` or a `Playtest` from the options, whose data folder is empty, and measures it.
    std::function<Measurement(const Playtest::Options&)> run;
};

std::vector<BenchCase> BenchCases();
