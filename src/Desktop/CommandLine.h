// The options that the game and its tools share. Slow to compile: include it from a Main.cpp only.
#pragma once

#include "Desktop/DesktopServices.h"
#include "Desktop/Folders.h"
#include "Engine/Application.h"

#include <CLI/CLI.hpp>

inline void AddSharedOptions(CLI::App& parser, ApplicationOptions& application, ServiceOptions& services) {
    application.assetFolder = AssetFolder();
    application.dataFolder = DefaultDataFolder();
    services.storeFolder = DefaultStoreFolder();
    parser.add_option("--data-dir", application.dataFolder, "Where progress is saved")->type_name("DIR");
    parser.add_option("--cloud-dir", services.cloudFolder, "A folder that stands in for the cloud")->type_name("DIR");
    parser.add_option("--store-dir", services.storeFolder, "Where the stand-in store keeps what it has charged")
        ->type_name("DIR");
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

/// Parses the arguments and calls `run`. Any failure is one line on standard error and a status that is not 0.
template <class Run> int RunProgram(CLI::App& parser, int argc, char** argv, Run run) {
    try {
        parser.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const std::exception& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}
