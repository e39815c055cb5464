#pragma once

#include "Game/Menu/UI/Offers/UIOfferPopup.h"

class UIThor : public UIOfferPopup {
public:
    static constexpr std::array<Deal, 3> kDeals{{
        {"velloro_deal1", {.coin = 500, .undo = 2, .magnet = 2}, {.coin = 600, .undo = 5, .magnet = 2}},
        {"velloro_deal2", {.coin = 1500, .undo = 3, .magnet = 3}, {.coin = 1700, .undo = 5, .magnet = 3}},
        {"velloro_deal3", {.coin = 2500, .undo = 4, .magnet = 4}, {.coin = 2750, .undo = 5, .magnet = 4}},
    }};

    UIThor() : UIOfferPopup("ThorEventScreen", kDeals) {}

    void OnPressItemButton(int id) {
        if (id >= 0 && id < int(kDeals.size()))
            Buy(kDeals[std::size_t(id)].id);
    }
};
