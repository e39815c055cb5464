#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

class Animator;

namespace Tessaline::Core {

class BaseScene;

/// The base of every screen shown over a scene. Overrides of the hooks call the base's first.
class Popup : public Component {
public:
    Ref<BaseScene> parentScene; ///< Empty for one that a scene placed itself.
    Event<> onOpen;
    Event<> onClose;
    /// What its panel shows when it is opened with the special background.
    Sprite specialAlpha;

    /// The one way a popup closes. From then on it takes no input; a second call does nothing.
    void Close();
    bool IsClosing() const { return closing_; }
    /// Ends at `Close`, not when the popup is destroyed after its closing animation.
    Lifetime WhileOpen() const { return closing_ ? Lifetime() : Lifetime(open_); }

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual Task<> DestroyPopup();
    /// At `Close`, after `onClose`: what the popup held, it lets go of here rather than when it is destroyed.
    virtual void OnClose() {}

    Ref<Animator> animator;

private:
    Span open_;
    bool closing_ = false;
};

} // namespace Tessaline::Core

using Tessaline::Core::Popup;
