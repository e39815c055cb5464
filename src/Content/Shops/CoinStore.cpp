/*
 * Builds the coin store: a scrolling list of bundles and a grid of coin packs, under an awning
 * with the title and the close button. The products come from the tables in UIBuyCoinsPopup, and
 * the tables here add the looks by index. Each product's price text goes back into the popup's
 * field for it, and its pictures and sparks go into the lists shared by all products. The menu and
 * the level use the same store, but only the level adds a balance.
 */
#include "Content/Common/Bars.h"
#include "Content/Shops/Goods.h"
#include "Content/Shops/Screens.h"
#include "Game/Menu/UI/Shops/UIBuyCoinsPopup.h"

namespace {

struct BundleLook {
    const char* picture;
    Tone tone;
};

constexpr std::array kBundleTerms{"SmallOffer", "TravelOffer", "MegaBundle"};
// Entries belong to kBundles by index. One too many does not compile, but one too few leaves a
// null picture, so this table and kBundleTerms have to grow together with kBundles.
constexpr std::array<BundleLook, UIBuyCoinsPopup::kBundles.size()> kBundleLooks{{
    {"Shops/Backpack", Tone::Blue},
    {"Shops/Suitcase", Tone::Red},
    {"Shops/Treasure", Tone::Gold},
}};

// Sparks are children of the picture and move with it. Each picture adds two, so the picture at
// index 2 owns the sparks at 4 and 5.
void Decorate(UIBuyCoinsPopup& store, Object& picture) {
    store.images.emplace_back(picture);
    for (const Box& box : {Box::At(-92, 40, 46, 46), Box::At(84, -6, 34, 34)})
        store.starImages.emplace_back(AddImage(picture, box, "Effects/Spark", Rgb(0xFFE45C)));
}

Text& AddBuyButton(Object& card, const Box& box, UIBuyCoinsPopup& store, std::string_view productId) {
    // The action outlives this call, so it needs its own copy of the id and not a view of it.
    const std::string id(productId);
    return AddStoreButton(card, box, id, BIND(store, OnPressItemButton, id));
}

void AddBundles(Object& list, UIBuyCoinsPopup& store) {
    for (std::size_t i = 0; i < kBundleLooks.size(); ++i) {
        const auto& [id, contents] = UIBuyCoinsPopup::kBundles[i];
        const BundleLook& look = kBundleLooks[i];
        const Shelf shelf =
            AddShelf(list, look.tone, Term(kBundleTerms[i]), CoinsOf(contents, look.picture), ExtrasOf(contents));
        Decorate(store, shelf.main.picture);
        // kBundleLabels holds pointers to members. The index is applied first, and the pointer
        // found there then selects the field of `store` to fill.
        store.*UIBuyCoinsPopup::kBundleLabels[i] = AddBuyButton(shelf.card, kShelfButton, store, id);
    }
}

void AddCoinPacks(Object& list, UIBuyCoinsPopup& store) {
    const Vec2 cell(322, 390);
    Object& grid = list.Child("CoinPacks", Box::Sized(1010, 0));
    // Three cells of 322 and two gaps of 22 make exactly the 1010 of the grid's width. The height
    // is given as 0 because the grid fits itself to its rows.
    grid.Add<Grid>(3, cell, Vec2(22)).fitsContent = true;
    for (std::size_t i = 0; i < UIBuyCoinsPopup::kCoinPacks.size(); ++i) {
        const auto& [id, amount, picture] = UIBuyCoinsPopup::kCoinPacks[i];
        Object& card = AddFramedCard(grid, Box::Sized(cell.x, cell.y), Tone::Blue, 140);
        const Good coins = CoinsOf({.coin = amount}, std::string(picture));
        Decorate(store, AddGood(card, Box::At(Anchor::Top, 0, -130, 270, 228), coins, 62).picture);
        store.*UIBuyCoinsPopup::kCoinPackLabels[i] =
            AddBuyButton(card, Box::At(Anchor::Bottom, 0, 76, 274, 108), store, id);
    }
}

void BuildCoinStore(Object& root) {
    auto& store = root.Add<UIBuyCoinsPopup>();
    store.rotationAmount = 4;
    store.scaleAmount = 0.08f;
    store.specialAlpha = Backdrop(Rgb(0x5A36C4), Rgb(0x231A70));
    // The lives shop opens it over a darkened panel, which does not show `specialAlpha`.
    AddImage(root, Box::Fill(), store.specialAlpha).fit = Image::Fit::Cover;

    Object& window = root.Child("Window", Box::Fill());
    Object& list = *AddScrollList(window, Box::Fill(0, 230, 0, 0), 22, 60).content;
    // The list starts 230 below the top and the awning reaches down to 310, so 80 units of it are
    // covered. A padding of 124 puts the first shelf 44 below the awning.
    list.Get<Stack>()->paddingStart = 124;
    AddBundles(list, store);
    AddCoinPacks(list, store);

    // Added after the list to cover what scrolls beneath it, and before the ribbon and the close
    // button, which must stay on top of it.
    Image& awning = AddImage(root, Box::At(Anchor::Top, 0, -155, 1440, 310), "Shops/Awning");
    awning.fit = Image::Fit::Stretch;
    awning.catchesPointer = true; // Nothing can be bought through it.
    AddRibbon(root, Box::At(Anchor::Top, 0, -250, 520, 140), Tone::Gold, Term("Shop"));
    AddCloseButton(root, Anchor::TopRight, -90, -250, BIND(store, OnCloseButtonPressed));
    AddPopupMotion(root, window);
}

} // namespace

// The menu lifts its own top bar above the store.
void BuildMenuCoinStore(Object& root) { BuildCoinStore(root); }

void BuildLevelCoinStore(Object& root) {
    BuildCoinStore(root);
    // Comes after the store is built, so that the awning does not cover the balance.
    AddBalance(root);
}
