/*
 * Holds the current run's clean-ups as a stack.
 */
#include "Engine/Core/PerRun.h"

#include <vector>

namespace {
std::vector<std::function<void()>> cleanUps;
}

void AtEndOfRun(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

void EndRun() {
    while (!cleanUps.empty()) {
        // Taken off the list before it runs, so a clean-up may register another, which then runs
        // next.
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}
