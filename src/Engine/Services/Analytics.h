/*
 * Abstract interface for reporting events, with a dependency check that answers through a task and
 * sends that carry no parameter or a single one.
 */
#pragma once

#include "Engine/Services/Services.h"
#include "Engine/Tasks/Task.h"

#include <string>

class Analytics {
public:
    static constexpr const char* kAppOpen = "app_open";
    static constexpr const char* kScreenView = "screen_view";
    static constexpr const char* kScreenName = "screen_name";
    static constexpr const char* kAvailable = "available";

    virtual ~Analytics() = default;

    /// Gives `kAvailable`, or what is wrong.
    virtual Task<std::string> CheckDependencies() = 0;
    virtual void Send(const std::string& event) = 0;
    virtual void Send(const std::string& event, const std::string& parameter, std::int64_t value) = 0;
    // A string literal as the value picks this overload, since a pointer does not convert
    // implicitly to an integer.
    virtual void Send(const std::string& event, const std::string& parameter, const std::string& value) = 0;
};
