/*
 * Gives the desktop a phone's device features: haptics become rumble, web pages go to the browser,
 * and a store review request is only logged. The interactive flag decides at construction whether
 * a motor exists, and is read again before a browser is started. Without a player, a web page is
 * therefore still checked and logged, but not opened.
 */
#include "Desktop/DesktopDevice.h"

#include "Engine/Text/Locale.h"

#include <SDL.h>

namespace {

// Strength runs from 0 to 1, as SDL's rumble takes it.
struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(Haptic kind) {
    switch (kind) {
    case Haptic::Selection: return {0.2f, 15};
    case Haptic::Success: return {0.6f, 90};
    case Haptic::Failure: return {0.9f, 200};
    case Haptic::LightImpact: return {0.3f, 30};
    case Haptic::MediumImpact: return {0.6f, 45};
    case Haptic::HeavyImpact: return {1, 70};
    }
    // Any other value gives zero strength for zero milliseconds.
    return {};
}

// The scheme must be in lower case. A space or control byte anywhere fails the address; bytes
// compare as unsigned, so those above 127 pass.
bool IsWebAddress(const std::string& address) {
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace

/// The first device that can rumble, if there is one.
class DesktopDevice::Motor {
public:
    Motor() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // Stops at the first device that both opens and accepts rumble; one that only opens is
        // closed again.
        for (int i = 0; started_ && !haptic_ && i < SDL_NumHaptics(); ++i) {
            haptic_.reset(SDL_HapticOpen(i));
            if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0)
                haptic_.reset();
        }
    }
    ~Motor() {
        // Closed by hand, because the member would otherwise outlive the subsystem it depends on.
        haptic_.reset();
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Pulse pulse) const {
        if (haptic_)
            SDL_HapticRumblePlay(haptic_.get(), pulse.strength, pulse.milliseconds);
    }

private:
    bool started_;
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> haptic_{nullptr, SDL_HapticClose};
};

DesktopDevice::DesktopDevice(bool interactive)
    : interactive_(interactive), motor_(interactive ? std::make_unique<Motor>() : nullptr) {}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::Vibrate(Haptic kind) {
    if (motor_)
        motor_->Play(PulseOf(kind));
}

void DesktopDevice::OpenWebPage(const std::string& address) {
    if (!IsWebAddress(address))
        return Log::Error("Refused to open '{}': it is not a web address", address);
    Log::Info("Web page: {}", address);
    if (interactive_ && SDL_OpenURL(address.c_str()) != 0)
        Log::Error("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopDevice::RequestStoreReview() { Log::Info("Store review requested"); }

std::string DesktopDevice::RegionCode() const { return Locale::DeviceRegion(); }
