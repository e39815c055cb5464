/*
 * Prices are written once, on creation; each time the popup is enabled it reports its screen name
 * and opens a sale for the ids that the derived class labels. A payment comes back through the
 * sale's callback to `CheckPurchase`, where the derived class picks what to grant.
 */
#include "Game/Menu/UI/Shops/StorePopup.h"

#include "Engine/Scene/World.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Utility/FirebaseManager.h"
#include "Game/Utility/IAPHelper.h"

void StorePopup::OnCreate() {
    Popup::OnCreate();
    GetPrices();
}

void StorePopup::GetPrices() {
    for (const auto& [productId, text] : PriceLabels())
        text->SetText(IAPHelper::PriceText(std::string(productId)));
}

void StorePopup::OnEnable() {
    FirebaseManager::Instance()->ScreenNameFirebaseCall(screenName_);
    std::vector<std::string> onSale;
    for (const PriceLabel& label : PriceLabels())
        onSale.emplace_back(label.productId);
    // The callback holds a bare `this`, so `OnDisable` has to end `sale_`.
    IAPHelper::Instance()->Sell(sale_, std::move(onSale), [this](const std::string& id) { CheckPurchase(id); });
}

void StorePopup::Buy(std::string_view productId) { IAPHelper::Buy(std::string(productId)); }

void StorePopup::Grant(const Bundle& bundle) {
    bundle.Grant();
    if (bundle.coin > 0)
        for (const auto& bar : FindAll<BuyCoinsBar>())
            bar->StartBarAnimation();
}

void StorePopup::GrantWithNotice(const Bundle& bundle) {
    Grant(bundle);
    if (const auto menu = FindFirst<MenuScene>())
        menu->CheckTokenLevelForInfo();
}
