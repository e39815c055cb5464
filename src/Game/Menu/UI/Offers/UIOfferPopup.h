#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Image.h"
#include "Game/Menu/UI/Shops/PictureWiggle.h"
#include "Game/Menu/UI/Shops/StorePopup.h"

/// A timed offer's popup. A player who wants to leave without buying is offered more for the same price.
class UIOfferPopup : public StorePopup {
public:
    struct Deal {
        std::string_view id;
        Bundle contents;
        Bundle raised; ///< After the exit warning.
    };
    /// A text that shows one amount of a deal.
    struct AmountLabel {
        Ref<Text> text;
        std::string raised;
    };

    const std::span<const Deal> deals;
    Ref<Skeleton> graphic; ///< Optional.
    std::string firstAnimation;
    std::string loopAnimation;
    PictureWiggle wiggle;
    Ref<Object> exitWarning;
    Ref<Object> closeButton;
    std::vector<Ref<Object>> dealImages; ///< The badges of a raised deal.
    std::vector<AmountLabel> amountLabels;

    /// Closes the popup instead once something has been bought.
    void HideCloseButtonAndShowExitWarning();
    /// Puts the warning away; the deals stay raised.
    void Stay() { ShowExitWarning(false); }
    void UpdateExitWarning();
    void PlayFirstAnimation();
    void PlayLoopAnimation() { graphic->SetAnimation(loopAnimation, true); }
    static void AnimateImageAlpha(Ref<Image> image, float minAlpha, float maxAlpha, float duration);

protected:
    UIOfferPopup(std::string screenName, std::span<const Deal> onSale)
        : StorePopup(std::move(screenName)), deals(onSale) {}

    void OnStart() override;

private:
    void CheckPurchase(const std::string& productId) override;
    void ShowExitWarning(bool shown);

    bool isReturningDiscount = false;
    bool isBuyed = false;
};
