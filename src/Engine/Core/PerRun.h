// State that would be a static, except that it ends with the `Application`, so that one process can
// start the game afresh many times.
#pragma once

#include <functional>

/// Registers a clean-up for the end of the current run.
void AtEndOfRun(std::function<void()> cleanUp);
/// Runs the clean-ups, latest first. The `Application` calls it.
void EndRun();

/// The run's one `T`, made on first use.
template <class T> T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}
