#pragma once

#include "Engine/Ui/Image.h"

namespace Tessaline::Core {

/// Flips the image on its object between two sprites.
class SpriteSwapper : public Component {
public:
    Sprite enabledSprite;
    Sprite disabledSprite;

    void SwapSprite() { SetEnabled(image->sprite != enabledSprite); }
    /// Picks the sprite; it hides the component's own switch.
    void SetEnabled(bool spriteEnabled) { image->sprite = spriteEnabled ? enabledSprite : disabledSprite; }

private:
    void OnCreate() override { image = object().Get<Image>(); }

    Ref<Image> image;
};

} // namespace Tessaline::Core

using Tessaline::Core::SpriteSwapper;
