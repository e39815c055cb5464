#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/BaseScene.h"

/// Shows one message until its button is pressed.
class UIInfo : public Popup {
public:
    /// Opens it over the scene, darkened or else on its own background.
    static void Show(BaseScene& scene, const Caption& text, bool darkened = false) {
        scene.OpenPopup<UIInfo>("Popups/InfoPopup", [&](UIInfo& info) { info.SetInfoText(text); }, darkened, !darkened);
    }

    Ref<Text> infoText;

    void SetInfoText(Caption text) { infoText->SetText(std::move(text)); }
    void OnCloseButtonPressed() { Close(); }
};
