/*
 * Starts the game: the options are declared first, and RunProgram then calls the function that
 * seeds and plays, so no window opens before the arguments have parsed.
 */
#include "Content/Catalog.h"
#include "Desktop/CommandLine.h"
#include "Desktop/MainLoop.h"
#include "Desktop/Window.h"

#include <random>

int main(int argc, char** argv) {
    CLI::App parser("Velloro: tap things out of the pile, three alike at a time.", "velloro");
    ApplicationOptions application;
    ServiceOptions services{.interactive = true};
    AddSharedOptions(parser, application, services, DefaultStore::Players);
    parser.add_option("--shortcut", services.shortcut, "Start as if from this home-screen shortcut")->type_name("ID");
    parser.add_flag("--dev", application.developerKeys, "Switch the developers' keys on");

    const auto play = [&] {
        application.seed = std::random_device()();
        PlayInWindow(application, kFirstScene, [&] {
            // Runs inside PlayInWindow, after parsing has filled in the options; the services are
            // provided before the content is registered.
            ProvideDesktopServices(services);
            RegisterContent();
        });
        return 0;
    };
    return RunProgram(parser, argc, argv, play, ShowStopInBox);
}
