#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Menu/UI/Shops/PictureWiggle.h"
#include "Game/Menu/UI/Shops/StorePopup.h"

/// The store of coin packs and bundles, in the menu and in a level.
class UIBuyCoinsPopup : public StorePopup {
public:
    static constexpr std::array<Product, 3> kBundles{{
        {"velloro_smalloffer",
         {.coin = 2500, .undo = 1, .extraTime = 1, .magnet = 1, .shuffle = 1, .endlessLifeValue = 7200}},
        {"velloro_traveloffer",
         {.coin = 3500, .undo = 2, .extraTime = 2, .magnet = 2, .shuffle = 2, .endlessLifeValue = 10800}},
        {"velloro_megabundle",
         {.coin = 5500, .undo = 4, .extraTime = 4, .magnet = 4, .laser = 4, .endlessLifeValue = 21600}},
    }};
    static constexpr std::array<Product, 6> kCoinPacks{{
        {"velloro_coin100", {.coin = 100}},
        {"velloro_coin500", {.coin = 500}},
        {"velloro_coin1000", {.coin = 1000}},
        {"velloro_coin2500", {.coin = 2500}},
        {"velloro_coin7500", {.coin = 7500}},
        {"velloro_coin15000", {.coin = 15000}},
    }};

    PictureWiggle wiggle;
    std::vector<Ref<Image>> starImages;
    Range blinkInterval{0.5f, 2};
    Range fadeDuration{0.5f, 1.5f};
    Range starAlpha{0.3f, 1};
    float rotationDuration = 2;
    Vec3 rotationAxis{0, 0, 360};

    UIBuyCoinsPopup() : StorePopup("ShopScreen") {}

    void OnPressItemButton(const std::string& id) { Buy(id); }
    void OnCloseButtonPressed();
    void StopBlinkingAndRotating();
    void BuyCoin(int coin) { Grant({.coin = coin}); }
    void BuyCoinBundle(const Bundle& bundle) { GrantWithNotice(bundle); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void CheckPurchase(const std::string& id) override;
    void StartBlinkingAndRotating();
    Task<> Blink(Ref<Image> star);

    Span starMotion_;
};
