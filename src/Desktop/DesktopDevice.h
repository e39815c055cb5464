#pragma once

#include "Engine/Services/Device.h"

class DesktopDevice : public Device {
public:
    /// Unless a person is playing, it neither starts a browser nor rumbles.
    explicit DesktopDevice(bool interactive);
    ~DesktopDevice() override;

    void Vibrate(Haptic kind) override;
    void OpenWebPage(const std::string& address) override;
    void RequestStoreReview() override;
    std::string RegionCode() const override;

private:
    class Motor;

    bool interactive_;
    std::unique_ptr<Motor> motor_;
};
