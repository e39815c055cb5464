#pragma once

#include "Engine/Scene/Component.h"

/// Puts the shortcuts on the home-screen icon and answers their clicks.
class AppShortcutsHelper : public Component {
public:
    std::string contactPage;

    static void AddShortcut();
    void OnShortcutClicked(const std::string& shortcutIdentifier);

private:
    void OnCreate() override { AddShortcut(); }
    void OnEnable() override;
};
