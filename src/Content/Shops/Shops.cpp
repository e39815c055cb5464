/*
 * Connects the shops to the rest of the game in two ways. RegisterShops ties each popup's building
 * function to the name it is registered under, and AddShopButtons puts the buttons on the menu
 * that call the scene's handlers. The offer buttons also queue their start-up and fade-in on
 * MenuParts instead of running them here.
 */
#include "Content/Shops/Shops.h"

#include "Content/Menu/MenuParts.h"
#include "Content/Shops/Figures.h"
#include "Content/Shops/Screens.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Shine.h"
#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"

namespace {

/// A round button to put a picture on, before `AddStrip`.
Object& AddMedallion(Object& holder, Tone tone, const Action& open) {
    Object& face = *AddButton(holder, Box::Sized(170, 190), nullptr, open).face;
    // The radius 74 is half of 148, which makes the face a circle; `kLip` adds height for the rim
    // below it.
    AddImage(face, Box::At(0, 14, 148, 148 + kLip), ButtonFace(tone, 74));
    return face;
}

Text& AddStrip(Object& face, Caption caption) {
    Object& strip = AddImage(face, Box::At(0, -72, 172, 46), Well(kNavy, 23)).object();
    return AddText(strip, Box::Fill(12, 0, 12, 0), std::move(caption), {.size = 32});
}

/// Returns the figure.
Skeleton& AddOfferButton(MenuParts& menu, Object& holder, UIOfferMenuItem& item, const Action& open,
                         Skeleton& (*addFigure)(Object&)) {
    Object& face = AddMedallion(holder, Tone::Violet, open);
    // The name given to NewObject becomes the offer's identifier, so renaming that object changes
    // `_uid` as well.
    item._uid = item.object().name;
    Skeleton& figure = addFigure(face.Child("Figure", Box::At(0, -66, 0, 0)).SetLocalScale(0.25f));
    item.firstAnimation = Figures::kShowOff;
    item.loopAnimation = Figures::kIdle;
    // Added after the figure, so the strip is drawn over its lower part.
    item.timeText = AddStrip(face, UIOfferMenuItem::kNoTimeLeft);
    // The button starts hidden. The item sits on an object of its own, not on the holder, so
    // hiding the holder does not switch the item off.
    holder.SetActive(false);
    menu.initializers.push_back(BIND(item, Initialize));
    menu.fadeIns.push_back(BIND(item, FadeIn));
    return figure;
}

void AddDutyFreeButton(Object& holder, const Action& open) {
    Object& face = AddMedallion(holder, Tone::Gold, open);
    Object& gift = AddImage(face, Box::At(0, 26, 168, 140), "DutyFree/GiftRed").object();
    gift.Add<Shine>().pauseSeconds = 3;
    // The gift rests for 4 of the 5 seconds, then rocks with shrinking swings until 4.75.
    AddIdleMotion(gift, Clip(5).Roll(gift, {{4, 0}, {4.15f, 9}, {4.35f, -9}, {4.55f, 6}, {4.75f, 0}}));
    AddStrip(face, Term("DutyFree"));
}

} // namespace

void RegisterShops() {
    Templates::Register("Popups/UIBuyBoosterPopup", BuildBoosterShop);
    Templates::Register("Popups/UIBuyLifePopup", BuildLivesShop);
    Templates::Register("Popups/UIBuyCoinsPopup", BuildMenuCoinStore);
    Templates::Register("Popups/UIBuyCoinsPopupGameplay", BuildLevelCoinStore);
    Templates::Register("Popups/UIDutyFreePopup", BuildDutyFree);
    Templates::Register("Popups/UINewYorkPopup", BuildNewYorkOffer);
    Templates::Register("Popups/UIThorPopup", BuildThorOffer);
}

// The scene and the three holders in `menu` are dereferenced straight away, so they must be set
// before this call.
void AddShopButtons(MenuParts& menu) {
    MenuScene& scene = *menu.scene;
    AddDutyFreeButton(*menu.dutyFree, BIND(scene, OnDutyFreeButtonPressed));
    auto& newYork = NewObject("NewYorkOffer").Add<UINewyorkMenuItem>();
    newYork.gorillaGraphic =
        AddOfferButton(menu, *menu.gorilla, newYork, BIND(scene, OnNewYorkButtonPressed), Figures::AddGorilla);
    auto& thor = NewObject("ThorOffer").Add<UIThorMenuItem>();
    thor.thorGraphic = AddOfferButton(menu, *menu.thor, thor, BIND(scene, OnThorButtonPressed), Figures::AddThor);
}
