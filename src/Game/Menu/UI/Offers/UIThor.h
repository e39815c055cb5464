/*
 * Sets three deals beside three columns of texts, joined by position: entry i of `kDeals` belongs
 * to entry i of `kColumns`. The base class sells the deals and hands the bundle to grant back
 * through `Give`.
 */
#pragma once

#include "Game/Menu/UI/Offers/UIOfferPopup.h"

/// The Thor offer: three deals side by side.
class UIThor : public UIOfferPopup {
public:
    // Each row holds the id, the normal bundle and the raised one. The first deal goes from 500
    // coins and 2 undos to 600 and 5.
    static constexpr std::array<Deal, 3> kDeals{{
        {"velloro_deal1", {.coin = 500, .undo = 2, .magnet = 2}, {.coin = 600, .undo = 5, .magnet = 2}},
        {"velloro_deal2", {.coin = 1500, .undo = 3, .magnet = 3}, {.coin = 1700, .undo = 5, .magnet = 3}},
        {"velloro_deal3", {.coin = 2500, .undo = 4, .magnet = 4}, {.coin = 2750, .undo = 5, .magnet = 4}},
    }};

    /// Where the texts of one deal are kept.
    struct Column {
        // Pointers to members, so that one static table serves any popup; they are applied with
        // `this->*`.
        Ref<Text> UIThor::* undo;
        Ref<Text> UIThor::* coins;
        Ref<Text> UIThor::* price;
    };

    Ref<Skeleton> thorGraphic;
    Ref<Text> firstColumnText;
    Ref<Text> secondColumnText;
    Ref<Text> thirdColumnText;
    Ref<Text> firstColumnCoinText;
    Ref<Text> secondColumnCoinText;
    Ref<Text> thirdColumnCoinCoinText;
    Ref<Text> deal1price;
    Ref<Text> deal2price;
    Ref<Text> deal3price;
    // The size follows `kDeals`, but a forgotten row would still compile and leave null member
    // pointers, so add both together.
    static constexpr std::array<Column, kDeals.size()> kColumns{{
        {&UIThor::firstColumnText, &UIThor::firstColumnCoinText, &UIThor::deal1price},
        {&UIThor::secondColumnText, &UIThor::secondColumnCoinText, &UIThor::deal2price},
        {&UIThor::thirdColumnText, &UIThor::thirdColumnCoinCoinText, &UIThor::deal3price},
    }};

    UIThor() : UIOfferPopup("ThorEventScreen", kDeals) {}

    void OnPressItemButton(int id);
    void BuyThorBundle(const Bundle& bundle) { GrantDeal(bundle); }
    void UpdateExitWarning() override;

private:
    std::vector<PriceLabel> PriceLabels() const override;
    Ref<Skeleton> Figure() const override { return thorGraphic; }
    Ref<UIOfferMenuItem> Offer() const override;
    void Give(const Bundle& bundle) override { BuyThorBundle(bundle); }
};
