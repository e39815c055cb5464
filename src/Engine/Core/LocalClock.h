// Scaled time that can stand still on its own, for a part of the world that pauses while the rest goes on.
#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Lifetime.h"

/// Waits, tweens and animators that follow it count only the time during which it is not held.
class LocalClock : public Tracked {
public:
    LocalClock() = default;

    void Hold(bool held) {
        if (held == held_)
            return;
        held_ = held;
        if (held)
            heldSince_ = Clock::Now();
        else
            heldFor_ += Clock::Now() - heldSince_;
    }
    bool IsHeld() const { return held_; }
    /// Scaled seconds since launch, less those during which it was held.
    double Now() const { return (held_ ? heldSince_ : Clock::Now()) - heldFor_; }
    /// The scaled seconds that the current frame adds to it.
    float Delta() const { return held_ ? 0 : Clock::Delta(); }

private:
    bool held_ = false;
    double heldSince_ = 0;
    double heldFor_ = 0;
};
