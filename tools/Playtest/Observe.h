// What a player could see and reach, read from the running game without changing it.
#pragma once

#include "Engine/Ui/Button.h"

#include <optional>

namespace Observe {

struct ReachableButton {
    Ref<Button> button;
    Vec2 point;
};

/// Those that a tap would work, topmost first.
std::vector<ReachableButton> Buttons();
std::optional<ReachableButton> FindButton(const std::string& name);
/// Those that are shown, reachable or not, topmost first.
std::vector<Ref<Button>> ButtonsNamed(const std::string& name);

std::vector<std::string> Texts();
/// By the last segment of their path, in opening order.
std::vector<std::string> Popups();

} // namespace Observe
