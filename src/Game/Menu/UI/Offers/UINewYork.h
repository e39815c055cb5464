#pragma once

#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"
#include "Game/Menu/UI/Offers/UIOfferPopup.h"

class UINewYork : public UIOfferPopup {
public:
    static constexpr Deal kDeal{"velloro_deal4",
                                {.coin = 2000, .undo = 4, .magnet = 4, .shuffle = 4, .endlessLifeValue = 10800},
                                {.coin = 2500, .undo = 5, .magnet = 5, .shuffle = 5, .endlessLifeValue = 10800}};

    Ref<Image> light1;
    Ref<Image> light2;
    Ref<Text> timeLeftText;

    UINewYork() : UIOfferPopup("NewYorkEventScreen", {&kDeal, 1}) {}

    void OnPressItemButton() { BuyNewYorkBundle(); }
    void BuyNewYorkBundle() { Buy(kDeal.id); }
    void InvokeImageAlpha();
    void UpdateTimeText();

private:
    void OnStart() override;

    Ref<UINewyorkMenuItem> uINewyorkMenuItem;
};
