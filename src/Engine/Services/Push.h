#pragma once

#include "Engine/Services/Services.h"
#include "Engine/Tasks/Task.h"

#include <string>

/// The client of the push-notification service.
class Push {
public:
    enum class Verbosity { None, Errors, Warnings, Verbose };

    virtual ~Push() = default;

    virtual void SetLogLevel(Verbosity level) = 0;
    virtual void Initialize(const std::string& applicationId) = 0;
    /// Gives whether notifications may be shown.
    virtual Task<bool> RequestPermission(bool fallBackToSettings) = 0;
};
