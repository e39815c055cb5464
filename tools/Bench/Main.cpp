/*
 * Runs the chosen cases one after another and prints a JSON line for each. Each runs in a forked
 * child with a new data folder, and the parent waits for it before starting the next, so that they
 * do not compete for the processor. The replaced allocation functions supply the count that the
 * measurements read.
 */
#include "Bench/Bench.h"
#include "Desktop/CommandLine.h"
#include "Engine/Storage/Json.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The sanitizers bring an `operator new` of their own.
#ifndef VELLORO_SANITIZE
void* operator new(std::size_t size) {
    ++allocationCount;
    // For zero bytes malloc may return null, which would pass for a lack of memory here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
#endif

namespace {

void Run(const BenchCase& benchCase) {
    std::string folder = std::filesystem::temp_directory_path() / "velloro-bench-XXXXXX";
    // Replaces the X's in place, so from here on the string names the real folder.
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + folder);
    Playtest::Options options;
    options.application.dataFolder = folder;
    options.application.assetFolder = AssetFolder();
    options.application.virtualDate = Clock::ParseIso("2026-01-31T12:00:00Z");

    Measurement measurement = benchCase.run(options);
    measurement.name = benchCase.name;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes: 204800 becomes 200.
    measurement.peakMegabytes = std::round(double(usage.ru_maxrss) / 1024);
    std::cout << WriteRecord(measurement, false) << '\n' << std::flush;
    std::filesystem::remove_all(folder);
}

/// Each case gets a process of its own, so that none finds memory or libraries as another left them.
void RunApart(const BenchCase& benchCase) {
    const pid_t child = fork();
    if (child == 0) {
        Run(benchCase);
        // Without this the child would return to the loop over the cases and run the rest too.
        std::exit(0);
    }
    // An end by a signal also gives a nonzero status. The exception keeps later cases from
    // running.
    if (int status = 1; child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("The case " + benchCase.name + " failed");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Measures frames at 540x960 and prints one JSON line a case.", "velloro-bench");
    std::vector<std::string> known;
    for (const BenchCase& benchCase : BenchCases())
        known.emplace_back(benchCase.name);
    std::vector<std::string> chosen;
    parser.add_option("CASE", chosen, "All of them when none is named")->check(CLI::IsMember(known));

    return RunProgram(parser, argc, argv, [&] {
        // Follows the listed order, and a name given twice still runs once.
        for (const BenchCase& benchCase : BenchCases())
            if (chosen.empty() || std::ranges::count(chosen, benchCase.name) > 0)
                RunApart(benchCase);
        return 0;
    });
}
