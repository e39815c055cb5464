#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Image.h"
#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"
#include "Game/Menu/UI/Shops/PictureWiggle.h"
#include "Game/Menu/UI/Shops/StorePopup.h"

/// A timed offer's popup. A player who wants to leave without buying is offered more for the same price. It closes
/// when the offer ends.
class UIOfferPopup : public StorePopup, public PictureWiggle {
public:
    struct Deal {
        std::string_view id;
        Bundle contents;
        Bundle raised; ///< After the exit warning.
    };

    const std::span<const Deal> deals;
    std::string firstAnimation;
    std::string loopAnimation;
    Ref<Object> exitWarning;
    Ref<Object> closeButton;
    std::vector<Ref<Object>> dealImages; ///< The badges of a raised deal.

    /// Closes the popup instead once something has been bought.
    void HideCloseButtonAndShowExitWarning();
    /// Puts the warning away; the deals stay raised.
    void Stay() { ShowExitWarning(false); }
    /// Shows the raised amounts.
    virtual void UpdateExitWarning() = 0;
    void PlayFirstAnimation();
    void PlayLoopAnimation() { Figure()->SetAnimation(loopAnimation, true); }
    static void AnimateImageAlpha(Ref<Image> image, float minAlpha, float maxAlpha, float duration);

protected:
    UIOfferPopup(std::string screenName, std::span<const Deal> onSale)
        : StorePopup(std::move(screenName)), deals(onSale) {}

    void OnStart() override;
    void GrantDeal(const Bundle& bundle);
    virtual void EndSale();

private:
    /// May be empty.
    virtual Ref<Skeleton> Figure() const = 0;
    /// The menu's button of the offer, which keeps its time.
    virtual Ref<UIOfferMenuItem> Offer() const = 0;
    virtual void Give(const Bundle& bundle) = 0;
    void CheckPurchase(const std::string& productId) override;
    void ShowExitWarning(bool shown);

    bool isReturningDiscount = false;
    bool isBuyed = false;
};
