/*
 * Holds the catalogue of the coin store and ties each product to its price text. The product
 * tables and the label tables run in parallel, joined by index alone, so an entry has to be added,
 * moved or removed in both. Buying only starts a payment; contents are granted later, when the
 * paid id is found in these tables.
 */
#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Menu/UI/Shops/PictureWiggle.h"
#include "Game/Menu/UI/Shops/StorePopup.h"

/// The store of coin packs and bundles, in the menu and in a level.
class UIBuyCoinsPopup : public StorePopup, public PictureWiggle {
public:
    // The ids have to match the store's own, as they are used both to ask for the price and to
    // recognise a payment. `contents` is what is granted.
    static constexpr std::array<Product, 3> kBundles{{
        {"velloro_smalloffer",
         {.coin = 2500, .undo = 1, .extraTime = 1, .magnet = 1, .shuffle = 1, .endlessLifeValue = 7200}},
        {"velloro_traveloffer",
         {.coin = 3500, .undo = 2, .extraTime = 2, .magnet = 2, .shuffle = 2, .endlessLifeValue = 10800}},
        {"velloro_megabundle",
         {.coin = 5500, .undo = 4, .extraTime = 4, .magnet = 4, .laser = 4, .endlessLifeValue = 21600}},
    }};
    struct CoinPack {
        std::string_view id;
        int coins;
        std::string_view picture; ///< Its sprite in the grid.
    };
    /// In the grid's order. The store's catalogue, "assets/StoreCatalogue.json", names each with the same amount.
    static constexpr std::array<CoinPack, 6> kCoinPacks{{
        {"velloro_coin100", 100, "Shops/Coins1"},
        {"velloro_coin500", 500, "Shops/Coins2"},
        {"velloro_coin1000", 1000, "Shops/Coins3"},
        {"velloro_coin2500", 2500, "Shops/Coins4"},
        {"velloro_coin7500", 7500, "Shops/Coins5"},
        {"velloro_coin15000", 15000, "Shops/Coins6"},
    }};

    Ref<Text> bundle1ValueText;
    Ref<Text> bundle2ValueText;
    Ref<Text> bundle3ValueText;
    Ref<Text> item1ValueText;
    Ref<Text> item2ValueText;
    Ref<Text> item3ValueText;
    Ref<Text> item4ValueText;
    Ref<Text> item5ValueText;
    Ref<Text> item6ValueText;
    /// In the order of `kBundles` and of `kCoinPacks`.
    static constexpr std::array kBundleLabels{&UIBuyCoinsPopup::bundle1ValueText, &UIBuyCoinsPopup::bundle2ValueText,
                                              &UIBuyCoinsPopup::bundle3ValueText};
    // Pointers to members let one constant table serve every instance: `this->*kCoinPackLabels[1]`
    // is this popup's `item2ValueText`, the label of the 500 coin pack.
    static constexpr std::array kCoinPackLabels{&UIBuyCoinsPopup::item1ValueText, &UIBuyCoinsPopup::item2ValueText,
                                                &UIBuyCoinsPopup::item3ValueText, &UIBuyCoinsPopup::item4ValueText,
                                                &UIBuyCoinsPopup::item5ValueText, &UIBuyCoinsPopup::item6ValueText};
    // This checks the count, not the order. `kBundleLabels` has to match `kBundles` in the same
    // way, since `PriceLabels` indexes it up to the number of bundles.
    static_assert(kCoinPackLabels.size() == kCoinPacks.size(), "a new pack needs a price label of its own");

    // Empty entries are skipped.
    std::vector<Ref<Image>> starImages;
    // Each blink draws anew from these three ranges, so a change shows from a star's next blink.
    float minBlinkInterval = 0.5f; ///< Seconds.
    float maxBlinkInterval = 2;    ///< Seconds.
    float minFadeDuration = 0.5f;  ///< Seconds.
    float maxFadeDuration = 1.5f;  ///< Seconds.
    float minAlpha = 0.3f;
    float maxAlpha = 1;
    float rotationDuration = 2;   ///< Seconds a turn.
    // A negative angle turns the stars the other way.
    Vec3 rotationAxis{0, 0, 360}; ///< Degrees a turn.

    UIBuyCoinsPopup() : StorePopup("ShopScreen") {}

    void OnPressItemButton(const std::string& id) { Buy(id); }
    void OnCloseButtonPressed();
    void StopBlinkingAndRotating();
    // Coins alone need no notice about boosters, hence the plain `Grant`.
    void BuyCoin(int coin) { Grant({.coin = coin}); }
    void BuyCoinBundle(const Bundle& bundle);
    void CheckTokenLevelForInfo();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    std::vector<PriceLabel> PriceLabels() const override;
    void CheckPurchase(const std::string& id) override;
    void StartBlinkingAndRotating();
    Task<> Blink(Ref<Image> star);

    // Holds the spins and the blinking of all stars, so that ending it stops them together.
    Span starMotion_;
};
