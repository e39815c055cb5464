#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/Scriptables/BoosterItemScriptable.h"
#include "Game/Tessaline/Core/Popup.h"

/// Sells one pack of a booster for coins, in a level or before one.
class UIBuyBoostersPopup : public Popup {
public:
    static inline Event<bool> OnBoosterPurchaseStatus; ///< Whether a booster shop is active.
    static inline Event<BoosterDefinition> OnBoosterPurchased;

    std::vector<BoosterDefinition> boosters;
    Ref<Image> boosterImage;
    Ref<Text> headLineText;
    Ref<Text> descriptionText;
    Ref<Text> valueText;
    Ref<Text> amountText;

    /// `index` is a `boosterID` with `useID`, and else a position in `boosters`, counted from 1.
    void Initialize(int index, bool useID);
    void OnPressBuyNowButton();
    /// In the menu it leads back to the pre-level popup.
    void CloseButton();

private:
    void OnEnable() override;
    void OnDisable() override { SetLevelPaused(false); }
    static void SetLevelPaused(bool paused);
    static void OpenCoinStore();

    BoosterDefinition selectedBooster;
};
