/*
 * Builds the popups that can interrupt or finish a level, one function for each. A builder first
 * adds the popup's component to the root, since the dialog's buttons are bound to that component
 * or stored in it. It then lays out the dialog row by row and hands over the texts and buttons
 * that the component needs later. Nothing is built at registration; the templates just remember
 * the functions.
 */
#include "Content/Level/LevelPopups.h"

#include "Content/Common/Bars.h"
#include "Content/Kit/Dialog.h"
#include "Content/Shops/Goods.h"
#include "Engine/Render/Particles.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Gameplay/GameScenePopups/FailPopup.h"
#include "Game/Gameplay/GameScenePopups/LeavePopup.h"
#include "Game/Gameplay/GameScenePopups/OutOfSpacePopup.h"
#include "Game/Gameplay/GameScenePopups/TimeOutPopup.h"
#include "Game/Gameplay/GameScenePopups/WellDonePopup.h"

namespace {

// The green button and the cross both run `Close`. `As` gives the button the name "Continue",
// which tells the two apart.
void BuildLeavePopup(Object& root) {
    auto& popup = root.Add<LeavePopup>();
    Dialog(root, Term("LeaveTitle"))
        .Picture("Icons/BrokenHeart", 320)
        .Message(Term("LeaveCostsALife"), 150)
        .Button(Tone::Green, Term("Continue"), BIND(popup, Close).As("Continue"))
        .Button(Tone::Red, Term("Leave"), BIND(popup, GoMainMenu))
        .CloseButton(BIND(popup, Close));
}

// Here the cross runs `GoMainMenu`, so dismissing the popup also leaves the level. The button for
// another try is stored in the popup instead of being bound to one of its methods.
void BuildFailPopup(Object& root) {
    auto& popup = root.Add<FailPopup>();
    Dialog dialog(root, Term("LevelFailed"));
    dialog.Picture("Icons/BrokenHeart", 320).Message(Term("FailCostsALife"), 150).CloseButton(BIND(popup, GoMainMenu));
    popup.tryAgainButton = dialog.AddButton(Tone::Green, Term("TryAgain"), Named("RestartGame"));
}

/// A small bar whose last three objects are jumping out.
void AddBarPicture(Object& row) {
    static constexpr std::array kModels{"Beach/Duck",     "Beach/Duck", "Beach/BeachBall", "Beach/Suitcase",
                                        "Beach/Lifebuoy", "Beach/Crab", "Beach/Starfish"};
    Object& tray = AddImage(row, Box::Across(Anchor::Bottom, 66, 128), CardFace(Tone::Blue, 32)).object();
    Clip hops(1.4f);
    // The wells stand 96 apart around index 3, from -288 to 288. Indices 0 to 3 get blue wells,
    // and 4 to 6 get green ones with their object raised by 112.
    for (int i = 0; i < int(kModels.size()); ++i) {
        const Box place = Box::At(float(i - 3) * 96, kLip / 2, 88, 92);
        AddImage(tray, place, Well(i < 4 ? Rgb(0x1F54C4) : ShadesOf(Tone::Green).bottom, 20));
        Object& item = AddImage(tray, place, Sprites::OfModel(std::string("Items/") + kModels[i])).object();
        if (i >= 4) {
            item.SetAnchoredPosition(place.position + Vec2(0, 112));
            // The last argument is 1, 1.25 and 1.5 for the three objects, so they do not hop in
            // step. One clip holds all three motions.
            hops.Sway(item, Clip::Channel::Position, {0, 16, 0}, 1, float(i) / 4);
        }
    }
    AddIdleMotion(tray, hops);
}

// The price is read from the component, which therefore has to exist before the dialog is filled.
// There is no cross in this dialog; giving up runs `SpendLife`.
void BuildOutOfSpacePopup(Object& root) {
    auto& popup = root.Add<OutOfSpacePopup>();
    Dialog dialog(root, Term("OutOfSpace"));
    AddBarPicture(dialog.Row(250));
    dialog.Message(Term("OutOfSpaceOffer"));
    dialog.AddPriceButton(Term("Continue"), popup.outOfSpaceCoin, BIND(popup, ThrowObjects));
    AnimatedButton& giveUp =
        AddTextButton(dialog.Footer(124), Box::Sized(440, 124), Tone::Red, Term("GiveUp"), BIND(popup, SpendLife));
    AddImage(*giveUp.face, Box::At(Anchor::Left, -14, 6, 124, 124), "Icons/BrokenHeart");
    AddBalance(root);
}

// Fills the footer below the dialog with the bundle on sale. Coins come first in a wider cell, 120
// against 96, and the extras follow in the order of `ExtrasOf`. The price label starts empty and
// is stored in the popup, as is the button.
void AddFailOffer(TimeOutPopup& popup, Object& footer) {
    constexpr Bundle kOffer = TimeOutPopup::kFailOffer;
    footer.Add<Image>(CardFace(Tone::Violet, 48));
    Object& shelf =
        AddImage(footer, Box::Across(Anchor::Top, -104, 168, 20), Well(ShadesOf(Tone::Cream).top, 34)).object();
    shelf.Add<Stack>(Stack::Direction::Row, 4);
    AddGood(shelf, Box::Sized(120, 140), CoinsOf(kOffer), 42);
    for (const Good& good : ExtrasOf(kOffer))
        AddGood(shelf, Box::Sized(96, 140), good, 42);

    AddText(footer, Box::At(Anchor::BottomLeft, 240, 84, 410, 90), Term("FailOffer"), Light(56, Tone::Violet));
    popup.failOfferButton = AddButton(footer, Box::At(Anchor::BottomRight, -170, 82, 290, 112),
                                      ButtonFace(Tone::Gold, 40), Named("Buy").As(TimeOutPopup::kFailOfferId));
    popup.failOfferPriceText = AddLabel(*popup.failOfferButton, Tone::Gold, "");
}

void BuildTimeOutPopup(Object& root) {
    auto& popup = root.Add<TimeOutPopup>();
    Dialog dialog(root, Term("TimeOut"));
    Object& picture = dialog.Row(250);
    Object& clock = AddImage(picture, Box::At(-130, 0, 250, 250), "Icons/Clock").object();
    // The clock shakes by 10 degrees to either side during the first 0.5 s. The clip lasts 1.6 s,
    // which leaves 1.1 s of rest.
    AddIdleMotion(picture,
                  Clip(1.6f).Roll(clock, {{0, 0}, {0.1f, 10}, {0.2f, -10}, {0.3f, 10}, {0.4f, -10}, {0.5f, 0}}));
    // Taken from the popup's own constant, so the picture cannot promise a different number of
    // seconds.
    AddText(picture, Box::At(150, 0, 290, 160), fmt::format("+{}", TimeOutPopup::kExtraSeconds),
            Light(132, Tone::Green));
    dialog.Message(Term("TimeOutOffer"), 130);
    popup.continueButton = dialog.AddPriceButton(Term("Continue"), popup.continueCoin, Named("PayToContinue"));
    popup.closeButton = dialog.AddCloseButton(Named("OpenFailPopUp"));
    AddFailOffer(popup, dialog.Footer(350));
    popup.buyCoinsBar = AddBalance(root);
}

// Adds one line of the result and returns its text, still empty, for the popup to hold. The left
// inset of 170 keeps the text clear of the icon.
Text& AddResult(Dialog& dialog, const std::string& icon) {
    Object& well = AddImage(dialog.Row(140), Box::Fill(56, 0, 56, 0), Well()).object();
    AddImage(well, Box::At(Anchor::Left, 96, 0, 112, 112), icon);
    return AddText(well, Box::Fill(170, 0, 70, 0), "", Ink(78));
}

void AddStars(WellDonePopup& popup, Object& top) {
    // Here x and y are the place and z is the tilt in degrees. The middle star is upright and
    // larger, 330 against 250.
    for (const Vec3 place : {Vec3(-240, 250, 14), Vec3(0, 330, 0), Vec3(240, 250, -14)}) {
        const float size = place.x == 0 ? 330 : 250;
        Object& socket = AddImage(top, Box::At(place.x, place.y, size, size), "Icons/Star", Rgb(0x2B3170)).object();
        // The bright star lies in a dark socket of the same shape and starts at scale 0, so the
        // socket is what shows until the star grows. `starImages` runs from left to right.
        Image& star = AddImage(socket.SetLocalRotation(Euler(0, 0, place.z)), Box::Fill(), "Icons/Star");
        star.object().SetLocalScale(0).Add<OpenStarAnimation>();
        popup.starImages.emplace_back(star);
    }
}

void BuildWellDonePopup(Object& root) {
    auto& popup = root.Add<WellDonePopup>();
    // The rays come before the dialog, so that they lie behind its window.
    AddRays(root, Box::At(0, 380, 1300, 1300), Rgb(0xFFE9A8, 0.4f));
    Dialog dialog(root, "");
    // Moves the window down by 110 to make room for the stars on top.
    dialog.Window().SetAnchoredPosition({0, -110});
    AddStars(popup, dialog.Top());
    popup.headerText = dialog.Title();
    popup.timeText = AddResult(dialog, "Icons/Clock");
    popup.earnedCoinText = AddResult(dialog, "Icons/Coin");
    popup.continueButton = dialog.AddButton(Tone::Green, Term("Continue"), BIND(popup, GoMainMenu));
    popup.buyCoinsBar = AddBalance(root);
    // Must follow the line that sets `buyCoinsBar`, whose icon it takes.
    popup.targetTransform = popup.buyCoinsBar->coinIcon;
    // Reads the text's position when a coin is made, not now, so the coin starts from where the
    // text is by then, 248 to its left. `earnedCoinText` must be set before the capture.
    popup.goldPrefab = [from = Ref(popup.earnedCoinText->object())](Object& coin) {
        coin.SetSize({96, 96}).SetPosition(from->Position() - Vec3(248, 0, 0)).Add<Image>(Sprites::Load("Icons/Coin"));
    };
    // Directions from -10 to 190 degrees cover a little more than the upper half circle; gravity
    // then pulls the pieces down.
    root.Child("Confetti", Box::At(0, 380, 0, 0))
        .Add<Particles>(
            Particles::Settings{.sprite = Sprites::Load("Effects/Star"),
                                .colors = {Rgb(0xFFDF4F), Rgb(0xFF7A6B), Rgb(0x8BE83A), Rgb(0x58B4FF), Rgb(0xB98BFF)},
                                .burst = 50,
                                .lifetime = {1.2f, 2.2f},
                                .speed = {600, 1900},
                                .direction = {-10, 190},
                                .gravity = {0, -1100},
                                .drag = 2.2f,
                                .size = {26, 52},
                                .spin = {-300, 300}});
}

} // namespace

// These names are the keys for the templates. Note the capital U in "FailPopUp", which the other
// names do not have.
void RegisterLevelPopups() {
    Templates::Register("Popups/LeavePopup", BuildLeavePopup);
    Templates::Register("Popups/FailPopUp", BuildFailPopup);
    Templates::Register("Popups/OutOfSpacePopup", BuildOutOfSpacePopup);
    Templates::Register("Popups/TimeOutPopup", BuildTimeOutPopup);
    Templates::Register("Popups/WellDonePopup", BuildWellDonePopup);
}
