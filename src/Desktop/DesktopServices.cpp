#include "Desktop/DesktopServices.h"

#include "Desktop/FolderCloud.h"
#include "Desktop/TestStore.h"
#include "Engine/Services/Analytics.h"

namespace {

struct LoggedAnalytics : Analytics {
    Task<std::string> CheckDependencies() override {
        co_await NextFrame();
        co_return kAvailable;
    }
    void Send(const std::string& event) override { Log::Info("Analytics: {}", event); }
    void Send(const std::string& event, const std::string& parameter, std::int64_t value) override {
        Send(event, parameter, std::to_string(value));
    }
    void Send(const std::string& event, const std::string& parameter, const std::string& value) override {
        Log::Info("Analytics: {} {}={}", event, parameter, value);
    }
};

} // namespace

void ProvideDesktopServices(const ServiceOptions& options) {
    Services::Provide<CloudStore, FolderCloud>(options.cloudFolder);
    Services::Provide<Billing, TestStore>();
    Services::Provide<Analytics, LoggedAnalytics>();
}
