#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Services/Services.h"

#include <string>

/// Strings kept for the signed-in user across devices.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool HasActiveUser() const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0; ///< Empty when absent.
    /// False when the value could not be written for now: the store keeps it and tries again with the next value
    /// and at the next synchronisation, but only while this run lasts.
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    /// Every request is answered by one `onSynchronizeComplete`, on a later frame.
    virtual void Synchronize() = 0;

    Event<bool> onSynchronizeComplete; ///< With whether it succeeded.
    Event<> onUserChanged;
    Event<> onSavedDataChanged;
};
