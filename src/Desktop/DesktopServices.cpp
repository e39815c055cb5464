/*
 * Binds six service interfaces to desktop implementations and passes on the options that some of
 * them need. Cloud and store work on folders; analytics, push and shortcuts are the small classes
 * here, which log or answer on the spot. Answers given by a task wait for a frame first, so a
 * caller has to cope with a result that comes later.
 */
#include "Desktop/DesktopServices.h"

#include "Desktop/DesktopDevice.h"
#include "Desktop/FolderCloud.h"
#include "Desktop/TestStore.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Push.h"
#include "Engine/Services/Shortcuts.h"

namespace {

struct LoggedAnalytics : Analytics {
    Task<std::string> CheckDependencies() override {
        co_await NextFrame();
        co_return kAvailable;
    }
    void Send(const std::string& event) override { Log::Info("Analytics: {}", event); }
    void Send(const std::string& event, const std::string& parameter, std::int64_t value) override {
        // Turned into text so that both overloads log alike: event "win" with parameter "level"
        // and value 5 reads "win level=5".
        Send(event, parameter, std::to_string(value));
    }
    void Send(const std::string& event, const std::string& parameter, const std::string& value) override {
        Log::Info("Analytics: {} {}={}", event, parameter, value);
    }
};

struct LoggedPush : Push {
    void SetLogLevel(Verbosity /*level*/) override {}
    void Initialize(const std::string& /*applicationId*/) override { Log::Info("Push: started"); }
    Task<bool> RequestPermission(bool /*fallBackToSettings*/) override {
        co_await NextFrame();
        Log::Info("Push: permission requested; the desktop shows no notifications");
        // The answer is a refusal, so the game goes on as for a player who declined.
        co_return false;
    }
};

class ListedShortcuts : public Shortcuts, public Tracked {
public:
    /// Reports a click on `clickedId`, unless that is empty, once the game has had its first frame to add it.
    explicit ListedShortcuts(const std::string& clickedId) {
        // Deferred because the list is still empty during construction: a click handled here would
        // find no shortcut to match.
        if (!clickedId.empty())
            Tasks::After(*this, 0, [this, clickedId] { Click(clickedId); });
    }

    void Add(const Item& item) override { items_.push_back(item); }

private:
    void Click(const std::string& id) const {
        // Only an id that has been added is raised, so listeners never hear of one the game does
        // not know.
        if (std::ranges::count(items_, id, &Item::id) > 0)
            onClicked.Raise(id);
        else
            Log::Error("There is no shortcut '{}'", id);
    }

    std::vector<Item> items_;
};

} // namespace

void ProvideDesktopServices(const ServiceOptions& options) {
    Services::Provide<CloudStore, FolderCloud>(options.cloudFolder);
    Services::Provide<Billing, TestStore>(options.storeFolder);
    Services::Provide<Analytics, LoggedAnalytics>();
    Services::Provide<Push, LoggedPush>();
    Services::Provide<Shortcuts, ListedShortcuts>(options.shortcut);
    Services::Provide<Device, DesktopDevice>(options.interactive);
}
