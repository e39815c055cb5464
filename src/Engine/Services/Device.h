#pragma once

#include "Engine/Services/Services.h"

#include <string>

enum class Haptic { Selection, Success, Failure, LightImpact, MediumImpact, HeavyImpact };

/// What the phone or computer itself offers.
class Device {
public:
    virtual ~Device() = default;

    virtual void Vibrate(Haptic kind) = 0;
    /// Only web addresses are opened.
    virtual void OpenWebPage(const std::string& address) = 0;
    virtual void RequestStoreReview() = 0;
    virtual std::string RegionCode() const = 0; ///< Empty when unknown.
};
