// The pointer and the keyboard. Positions are screen points.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <string>

namespace Input {

// What the field sees: a press that the interface caught shows in none of these.
bool PointerPressed(); ///< Went down in this frame.
bool PointerHeld();    ///< True for at least one frame, however short the press.
bool PointerReleased();
/// Where the pointer went down, during the first fixed step after it did.
std::optional<Vec2> PressInThisStep();
Vec2 PointerPosition();

/// Went down in this frame. Names are as printed on the key: "W", "Backspace", "Return", "Escape".
bool KeyPressed(std::string_view key);
inline Event<const std::string&> OnKey;
inline Event<const std::string&> OnText; ///< Typed characters, as UTF-8.

// The platform reports the primary button and the keys here; they take effect in the following frames.
void ReportPointerDown(Vec2 point);
void ReportPointerMove(Vec2 point);
void ReportPointerUp(Vec2 point);
void ReportWheel(float notchesUp);
void ReportKey(std::string key);
void ReportText(std::string text);

// The `Application` calls these.
void BeginFrame();
void EndFixedStep();

} // namespace Input
