/*
 * Registers three shortcuts when the component is created and listens for clicks once it is
 * enabled. Only the contact shortcut is acted on here, by opening `contactPage`; other identifiers
 * are ignored.
 */
#include "Game/Utility/AppShortcutsHelper.h"

#include "Engine/Services/Device.h"
#include "Engine/Services/Shortcuts.h"

namespace {
// Shared by registration and click handling, which must agree on it.
constexpr const char* kContactShortcut = "any-issues-id";
}

void AppShortcutsHelper::AddShortcut() {
    Shortcuts& shortcuts = Services::Get<Shortcuts>();
    shortcuts.Add({"continue-playing-id", "Continue Playing 🕹", "Continue having fun!", "app-icon-games.png"});
    shortcuts.Add({kContactShortcut, "Any Issues?", "Reach Us!", "help-web-button.png"});
    shortcuts.Add({"duty-free-id", "Get your duty free gift! 🎁", "Duty Free", "gift-icon-shortcut.png"});
}

void AppShortcutsHelper::OnEnable() {
    Listen(Services::Get<Shortcuts>().onClicked, &AppShortcutsHelper::OnShortcutClicked);
}

void AppShortcutsHelper::OnShortcutClicked(const std::string& shortcutIdentifier) {
    if (shortcutIdentifier == kContactShortcut)
        Services::Get<Device>().OpenWebPage(contactPage);
}
