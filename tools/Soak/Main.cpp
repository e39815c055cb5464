/*
 * Runs one kind of trial for each number from FIRST to LAST, all adding to one tally that is
 * printed at the end. A trial fails by throwing: its number and message go to stderr, the later
 * ones still run, and the exit status becomes 1. Wrong arguments give 2 before anything runs.
 */
#include "Soak/Trials.h"

#include <cstdlib>

namespace {

const std::map<std::string, void (*)(int, int, Tally&)> kTrials{
    {"play", PlayTrial}, {"kill", KillTrial}, {"fail", FailTrial}, {"damage", DamageTrial}, {"rounds", RoundsTrial}};

/// 0 for anything but a positive number.
int Positive(const char* text) {
    char* end = nullptr;
    // Trailing text such as "12x" leaves `end` short of the terminator, and empty text gives 0.
    // The upper bound is tested before the narrowing to int.
    const long number = std::strtol(text, &end, 10);
    return *end == 0 && number > 0 && number <= 1'000'000 ? int(number) : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || !kTrials.contains(argv[1]) || !Positive(argv[2]) || !Positive(argv[3]) || !Positive(argv[4])) {
        fmt::print(stderr, "Usage: velloro-soak play|kill|fail|damage|rounds FIRST LAST LENGTH\n"
                           "Runs the trials of those numbers (tools/Soak/Trials.h). SOAK_LOG=1 shows the log.\n");
        return 2;
    }
    // A trial must go the same way on every machine.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    setenv("TZ", "UTC", 1);

    Tally tally;
    int status = 0;
    for (int number = Positive(argv[2]); number <= Positive(argv[3]); ++number) {
        try {
            kTrials.at(argv[1])(number, Positive(argv[4]), tally);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {}: {}\n", argv[1], number, error.what());
            status = 1;
        }
    }
    for (const auto& [what, count] : tally)
        fmt::print("{}\t{}\n", what, count);
    return status;
}
