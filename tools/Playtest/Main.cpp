/*
 * Runs the playtest as a program that reads commands line by line and prints one JSON answer for
 * each. main sets up the options, and the callback it hands to RunProgram builds the game and
 * gives it to Play with a script file or standard input. A script stops at its first failure and
 * returns 1, while standard input carries on after one.
 */
#include "Desktop/CommandLine.h"
#include "Playtest/Commands.h"

namespace {

int Play(Playtest& game, std::istream& commands, bool stopAtFailure) {
    // Skipping whitespace also swallows blank lines and indentation, so an indented '#' still
    // marks a comment.
    for (std::string line; std::getline(commands >> std::ws, line);) {
        if (line.starts_with('#'))
            continue;
        const Json answer = RunCommand(game, line);
        // Flushed each time, so a program at the other end of a pipe can read this answer before
        // it sends the next command.
        std::cout << WriteJson(answer, false) << '\n' << std::flush;
        if (answer["ok"] == false && stopAtFailure)
            return 1;
        // "quitting" starts the same way, but it is an unknown command whose answer is not ok, so
        // the loop goes on.
        if (answer["ok"] == true && line.starts_with("quit"))
            break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Velloro without a window, from a script or standard input.", "velloro-playtest");
    Playtest::Options options;
    std::string now = Clock::FormatIso(Clock::UtcNow());
    std::string script;
    AddSharedOptions(parser, options.application, options.services, DefaultStore::None);
    parser.add_option("--seed", options.application.seed, "The same seed and script replay a run exactly");
    parser.add_option("--now", now, "The date at launch, such as 2026-01-31T12:00:00Z");
    parser.add_option("SCRIPT", script)->check(CLI::ExistingFile);

    return RunProgram(parser, argc, argv, [&] {
        options.application.virtualDate = Clock::ParseIso(now);
        if (!options.application.virtualDate)
            throw CLI::ValidationError("--now", "expected a date such as 2026-01-31T12:00:00Z");
        Playtest game(options);
        std::ifstream file(script);
        return script.empty() ? Play(game, std::cin, false) : Play(game, file, true);
    });
}
