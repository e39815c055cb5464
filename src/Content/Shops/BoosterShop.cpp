/*
 * Builds the shop window for a single booster, used both in the menu and inside a level. A
 * GameSceneHandler in the scene tells the two apart: without one the window brings its own shade,
 * with one it brings its own coin balance. The headline, picture, amount, description and price
 * are made blank and handed to UIBuyBoostersPopup.
 */
#include "Content/Boosters/Definitions.h"
#include "Content/Common/Bars.h"
#include "Content/Kit/Dialog.h"
#include "Content/Shops/Screens.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Shine.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"

namespace {

/// The menu opens the shop without darkening, and its blue frame would be lost against the sky.
void ShadeBelowTopBar(Object& root) {
    const Color shade = Rgb(0x0B1444, 0.85f);
    // The strip is centred 220 below the top and is 240 high, so it fades in from 100 to 340. The
    // flat shade below starts at 340 in the same colour, which leaves no seam.
    AddImage(root, Box::Across(Anchor::Top, -220, 240), Backdrop(shade.WithAlpha(0), shade));
    AddImage(root, Box::Fill(0, 340, 0, 0), Sprite(), shade);
}

} // namespace

void BuildBoosterShop(Object& root) {
    auto& shop = root.Add<UIBuyBoostersPopup>();
    shop.boosters = Boosters::All();

    const bool inLevel = bool(FindFirst<GameSceneHandler>());
    // Added before the dialog, so that the shade lies behind it.
    if (!inLevel)
        ShadeBelowTopBar(root);

    Dialog dialog(root, "", Tone::Violet);
    shop.headLineText = dialog.Title();
    Object& stage = dialog.Row(420);
    AddRays(stage, Box::Sized(470, 470), Rgb(0xFFB62E, 0.75f));
    shop.boosterImage = AddImage(stage, Box::Sized(300, 300), Sprite());
    Object& picture = shop.boosterImage->object();
    picture.Add<Shine>();
    AddIdleMotion(picture, Clip(3)
                               .Sway(picture, Clip::Channel::Position, {0, 10, 0})
                               .Sway(picture, Clip::Channel::Rotation, {0, 0, 4}, 1, 0.25f));
    Object& burst = AddImage(stage, Box::At(180, -120, 170, 170), "Shops/Burst").object();
    shop.amountText = AddText(burst, Box::Fill(26), "", Light(72, Tone::Red));
    shop.descriptionText = dialog.AddMessage("", 200);

    auto& buy = dialog.AddButton(Tone::Green, "", BIND(shop, OnPressBuyNowButton));
    // The price of 0 only fills the space; the text is kept so that it can be changed.
    shop.valueText = AddCoinPrice(buy, Tone::Green, Term("Buy"), 0);
    dialog.CloseButton(BIND(shop, CloseButton));
    // In the menu the top bar stays in view.
    if (inLevel)
        AddBalance(root);
}
