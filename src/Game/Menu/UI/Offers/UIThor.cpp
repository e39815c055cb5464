/*
 * Maps the three deals to their buttons, prices and texts by a common index.
 */
#include "Game/Menu/UI/Offers/UIThor.h"

#include "Engine/Scene/World.h"
#include "Game/Utility/Captions.h"

void UIThor::OnPressItemButton(int id) {
    if (id >= 0 && id < int(kDeals.size()))
        Buy(kDeals[std::size_t(id)].id);
}

Ref<UIOfferMenuItem> UIThor::Offer() const { return FindFirst<UIThorMenuItem>(); }

void UIThor::UpdateExitWarning() {
    // Only undos and coins are rewritten, as the magnets are the same in both bundles of each
    // deal.
    for (std::size_t i = 0; i < kDeals.size(); ++i) {
        (this->*kColumns[i].undo)->SetText(CountCaption(kDeals[i].raised.undo));
        (this->*kColumns[i].coins)->SetText(std::to_string(kDeals[i].raised.coin));
    }
}

std::vector<StorePopup::PriceLabel> UIThor::PriceLabels() const {
    std::vector<PriceLabel> labels;
    for (std::size_t i = 0; i < kDeals.size(); ++i)
        labels.push_back({kDeals[i].id, this->*kColumns[i].price});
    return labels;
}
