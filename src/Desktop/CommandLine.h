// The options that the game and its tools share. Slow to compile: include it from a Main.cpp only.
#pragma once

#include "Desktop/DesktopServices.h"
#include "Desktop/Folders.h"
#include "Engine/Application.h"

#include <CLI/CLI.hpp>

/// Whose store a program uses where no --store-dir is given.
enum class DefaultStore {
    Players, ///< The player's own, as the game does.
    None,    ///< None: the purchases are kept for the run only, as the tools do.
};

/// The folders that are not given are the player's, found once the arguments have been parsed.
inline void AddSharedOptions(CLI::App& parser, ApplicationOptions& application, ServiceOptions& services,
                             DefaultStore store) {
    application.assetFolder = AssetFolder();
    parser.add_option("--data-dir", application.dataFolder, "Where progress is saved")->type_name("DIR");
    parser.add_option("--cloud-dir", services.cloudFolder, "A folder that stands in for the cloud")->type_name("DIR");
    parser
        .add_option("--store-dir", services.storeFolder,
                    store == DefaultStore::Players ? "Where the stand-in store keeps what it has charged"
                                                   : "Where the stand-in store keeps what it has charged, if anywhere")
        ->type_name("DIR");
    parser.final_callback([&application, &services, store] {
        if (application.dataFolder.empty())
            application.dataFolder = DefaultDataFolder();
        if (services.storeFolder.empty() && store == DefaultStore::Players)
            services.storeFolder = DefaultStoreFolder();
    });
    const auto readSize = [&application](const std::string& text) {
        Pixels size(0);
        char times = 0;
        std::istringstream stream(text);
        stream >> size.x >> times >> size.y;
        if (!stream || !stream.eof() || times != 'x' || size != glm::clamp(size, 100, 8192))
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
        application.screenSize = size;
    };
    parser.add_option_function<std::string>("--size", readSize, "In pixels")->type_name("WxH");
}

/// Parses the arguments and calls `run`. Any failure is one line on standard error and a status that is not 0;
/// one that is not a mistake in the arguments also goes to `tell`, if there is one.
template <class Run>
int RunProgram(CLI::App& parser, int argc, char** argv, Run run,
               const std::function<void(const std::string&)>& tell = {}) {
    try {
        parser.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const std::exception& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n' << std::flush;
        const bool misspoken = dynamic_cast<const CLI::ParseError*>(&error) != nullptr;
        if (tell && !misspoken)
            tell(error.what());
        return misspoken ? 2 : 1;
    }
}
