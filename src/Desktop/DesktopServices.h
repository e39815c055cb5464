#pragma once

#include "Engine/Storage/Files.h"

struct ServiceOptions {
    Files::Path cloudFolder;  ///< Empty: nobody is signed in.
    Files::Path storeFolder;  ///< Where the store keeps its purchases; empty: for this run only.
    std::string shortcut;     ///< The id of a shortcut to report as clicked.
    bool interactive = false; ///< A person is playing: web pages open and controllers rumble.
};

/// Provides the desktop's stand-ins for a phone's services. None of them uses the network.
void ProvideDesktopServices(const ServiceOptions& options);
