#pragma once

#include "Engine/Ui/Button.h"

namespace Tessaline::Core {

/// Plays its animator's "Pressed", fires a moment later and ignores presses for half a second.
/// A popup asked for in that moment comes before the click, which is dropped: the popup's panel would have caught
/// the press.
class AnimatedButton : public Button {
public:
    bool IsReady() const override { return interactable && !blockInput; }
    void OnClick() override;

private:
    void OnDisable() override { blockInput = false; }
    Task<> Press();
    Task<> Block();

    bool blockInput = false;
};

} // namespace Tessaline::Core

using Tessaline::Core::AnimatedButton;
