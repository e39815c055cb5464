/*
 * Ties one deal to the shared offer popup: the button buys `kDeal` by its id, and the base returns
 * the bundle that applies through `Give`, which ends in `GrantDeal`.
 */
#pragma once

#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"
#include "Game/Menu/UI/Offers/UIOfferPopup.h"

/// The New York offer: one deal, its gorilla and its lights.
class UINewYork : public UIOfferPopup {
public:
    // The first bundle is the normal one, the second applies after the exit warning: coins rise
    // from 2000 to 2500 and each booster from 4 to 5, under the same product id.
    static constexpr Deal kDeal{"velloro_deal4",
                                {.coin = 2000, .undo = 4, .magnet = 4, .shuffle = 4, .endlessLifeValue = 10800},
                                {.coin = 2500, .undo = 5, .magnet = 5, .shuffle = 5, .endlessLifeValue = 10800}};

    Ref<Skeleton> gorillaGraphic;
    Ref<Text> newYorkPackPrice;
    Ref<Text> coinText;
    Ref<Text> undoText;
    Ref<Text> magnetText;
    Ref<Text> shuffleText;
    Ref<Image> light1;
    Ref<Image> light2;
    Ref<Text> timeLeftText;

    // The span covers one static constant, so it stays valid for the popup's whole life.
    UINewYork() : UIOfferPopup("NewYorkEventScreen", {&kDeal, 1}) {}

    void OnPressItemButton() { BuyNewYorkBundle(); }
    void BuyNewYorkBundle() { Buy(kDeal.id); }
    void GiveReward(const Bundle& bundle) { GrantDeal(bundle); }
    void UpdateExitWarning() override;
    void InvokeImageAlpha();
    void UpdateTimeText();

private:
    void OnStart() override;
    std::vector<PriceLabel> PriceLabels() const override { return {{kDeal.id, newYorkPackPrice}}; }
    Ref<Skeleton> Figure() const override { return gorillaGraphic; }
    Ref<UIOfferMenuItem> Offer() const override;
    void Give(const Bundle& bundle) override { GiveReward(bundle); }
    void EndSale() override;

    Ref<UINewyorkMenuItem> uINewyorkMenuItem;
};
