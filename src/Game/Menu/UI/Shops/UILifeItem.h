#pragma once

#include "Engine/Ui/Text.h"

/// A card in the lives shop: stored lives that the player can take whenever some are missing.
class UILifeItem : public Component {
public:
    Ref<Text> lifeAmountText;
    int lifeAmount = 0;
    int whichID = 0; ///< Its place among the shop's cards and in the stored string.

    void OnUseButtonPress();
    void Animate();
    void InvokeActive() { object().SetActive(false); }

private:
    void OnStart() override { lifeAmountText->SetText(fmt::format("+{}", lifeAmount)); }

    bool used_ = false;
};
