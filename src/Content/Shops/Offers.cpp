/*
 * Builds the two offer popups from shared parts. Each builder adds its component and scenery, lets
 * AddOfferFrame put the figure, the ribbon, the close button and the exit warning around a window,
 * and then fills that window with cards through AddDeal. Whatever is added later is drawn in
 * front, so the order of the calls sets the depth. AddDeal returns the amount texts with the coins
 * first, and the builders assign them to the component's fields by index, which ties them to the
 * order of each deal's contents.
 */
#include "Content/Shops/Figures.h"
#include "Content/Shops/Goods.h"
#include "Content/Shops/Screens.h"
#include "Engine/Render/Particles.h"
#include "Engine/Ui/Shine.h"
#include "Game/Menu/UI/Offers/UINewYork.h"
#include "Game/Menu/UI/Offers/UIThor.h"
#include "Game/Tessaline/Core/BackButton.h"

namespace {

constexpr float kGroundLevel = -10; ///< Where the figure stands and the cards begin.

void AddScenery(Object& root, const std::string& picture, Color ground) {
    // Comes to -140, so the picture's lower edge lies 130 below the figure's feet and the figure
    // stands in front of the scene.
    constexpr float kFoot = kGroundLevel - 130;
    AddImage(root, Box::At(0, kFoot, 1440, 900).Pivot(Anchor::Bottom), picture);
    // Fills from the bottom of the screen up to -136, measured from the middle. That is 4 above
    // the picture's foot at -140, and the overlap keeps a gap from showing between them.
    AddImage(root, {{0, kFoot / 2 + 2}, {0, kFoot + 4}, Anchor::BottomLeft, Anchor::Right}, Sprite(), ground);
}

void AddExitWarning(Object& window, UIOfferPopup& offer) {
    // The centre is 190 above the ground and the height is 370, so the lower edge ends 5 above the
    // line where the deal cards begin. Cards added to the window later therefore do not cover the
    // warning.
    Object& warning = AddFramedCard(window, Box::At(0, kGroundLevel + 190, 960, 370), Tone::Red, 150);
    AddText(warning, Box::At(Anchor::Top, 0, -58, 860, 84), Term("OfferWait"),
            TextStyle{.size = 66, .color = ShadesOf(Tone::Red).bottom});
    AddText(warning, Box::At(Anchor::Top, 0, -152, 880, 110), Term("OfferWarning"), Ink(46).Wrapped());
    // The back key, which the close button's warning has taken the place of, leaves.
    AddTextButton(warning, Box::At(Anchor::Bottom, -220, 80, 400, 116), Tone::Blue, Term("OfferLeave"),
                  BIND(offer, Close))
        .object()
        .Add<BackButton>();
    AddTextButton(warning, Box::At(Anchor::Bottom, 220, 80, 400, 116), Tone::Green, Term("OfferStay"),
                  BIND(offer, Stay));
    warning.Add<Animator>().State("Open", Clip(0.3f).Scale(warning, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}));
    offer.exitWarning = warning.SetActive(false);
}

/// Adds all that the offers have in common, and returns the window to put the deals in.
Object& AddOfferFrame(Object& root, UIOfferPopup& offer, Caption title, Tone tone, Skeleton& (*addFigure)(Object&),
                      Ref<Skeleton>& figure) {
    Object& window = root.Child("Window", Box::Fill());
    // The holder has no size, so the figure is placed by its origin alone, right on the ground
    // line.
    figure = addFigure(window.Child("Figure", Box::At(0, kGroundLevel, 0, 0)));
    offer.firstAnimation = Figures::kShowOff;
    offer.loopAnimation = Figures::kIdle;
    AddRibbon(window, Box::At(0, 830, 740, 156), tone, std::move(title));
    offer.rotationAmount = 7;
    offer.scaleAmount = 0.12f;
    // Closing takes two steps: this button only brings up the warning, and the warning's leave
    // button is the one bound to Close. It hangs on the root rather than in the window.
    offer.closeButton =
        AddCloseButton(root, Anchor::TopRight, -90, -100, BIND(offer, HideCloseButtonAndShowExitWarning)).object();
    AddExitWarning(window, offer);
    AddPopupMotion(root, window);
    return window;
}

// Registers the picture in `offer.images` with its Shine switched off, so the component can reach
// it there. The list keeps the order in which the goods are added.
Text& AddDealGood(Object& parent, const Box& box, UIOfferPopup& offer, const Good& good, float textSize) {
    const GoodWidget widget = AddGood(parent, box, good, textSize);
    widget.picture.Add<Shine>().SetEnabled(false);
    offer.images.emplace_back(widget.picture);
    return widget.amount;
}

/// The coins over a row of the other goods, from the top of `card`. Returns their amounts in that order.
std::vector<Ref<Text>> AddDeal(Object& card, UIOfferPopup& offer, const UIOfferPopup::Deal& deal,
                               const std::string& coins, float scale) {
    // Nearly all lengths here are multiplied by `scale`, so one layout serves both popups: the
    // coin box is 290 wide at 1 and 353.8 at 1.22.
    std::vector<Ref<Text>> amounts{AddDealGood(card, Box::At(Anchor::Top, 0, -180 * scale, 290 * scale, 280 * scale),
                                               offer, CoinsOf(deal.contents, coins), 70 * scale)};

    Object& well =
        AddImage(card, Box::Across(Anchor::Top, -440 * scale, 180 * scale, 24 * scale), Well(kSand, 30)).object();
    // The larger card has room for wider gaps: at 1.22 three goods of 146.4 with two gaps of 60
    // take 559.2 of a card 960 wide.
    Object& row = AddRow(well, Box::Fill(), scale > 1 ? 60 : 12).object();
    for (const Good& good : ExtrasOf(deal.contents))
        amounts.emplace_back(AddDealGood(row, Box::Sized(120 * scale, 150 * scale), offer, good, 48 * scale));

    // The cube pushes the badge outwards faster than the rest grows, towards the edge of the wider
    // card: x is 96 at scale 1, but about 174 at 1.22 where plain scaling would give 117.
    Object& badge =
        AddImage(card, Box::At(Anchor::Top, 96 * scale * scale * scale, -56 * scale, 140 * scale, 140 * scale),
                 "Shops/Burst")
            .object();
    AddText(badge.SetLocalRotation(Euler(0, 0, -12)), Box::Fill(18 * scale), Term("OfferBonus"),
            Light(34 * scale, Tone::Red));
    // Hidden at first. One badge is added for each AddDeal call, so the index in `dealImages` is
    // that of the deal.
    offer.dealImages.emplace_back(badge.SetActive(false));
    return amounts;
}

// The pivot at the bottom makes the beam swing about its foot. Lean and sway take the same signed
// angle, so the calls with -11 and 11 give mirrored beams.
Image& AddSearchlight(Object& root, float x, float degrees) {
    Image& light =
        AddImage(root, Box::At(x, 0, 300, 1000).Pivot(Anchor::Bottom), "Offers/Searchlight", kWhite.WithAlpha(0.38f));
    light.object().SetLocalRotation(Euler(0, 0, degrees));
    AddIdleMotion(light.object(), Clip(7).Sway(light.object(), Clip::Channel::Rotation, {0, 0, degrees}));
    return light;
}

} // namespace

void BuildNewYorkOffer(Object& root) {
    auto& offer = root.Add<UINewYork>();
    offer.specialAlpha = Sprites::Plates({{{Rgb(0x1D1A66), Rgb(0xE66BA6)}, 0, Vec4(0), 0.56f}});
    // The lights go in before the scenery, so the skyline and the ground cover their feet.
    offer.light1 = AddSearchlight(root, -330, -11);
    offer.light2 = AddSearchlight(root, 330, 11);
    AddScenery(root, "Offers/Skyline", Rgb(0x1B1552));

    Object& window =
        AddOfferFrame(root, offer, Term("NewYorkOffer"), Tone::Gold, Figures::AddGorilla, offer.gorillaGraphic);
    Object& card = AddFramedCard(window, Box::At(0, kGroundLevel, 960, 890).Pivot(Anchor::Top), Tone::Violet, 214);
    const auto amounts = AddDeal(card, offer, UINewYork::kDeal, "Shops/Coins5", 1.22f);
    // The indexes rely on `kDeal` listing undo, magnet and shuffle in this order after the coins.
    // With fewer goods `at` throws instead of reading past the end.
    offer.coinText = amounts.at(0);
    offer.undoText = amounts.at(1);
    offer.magnetText = amounts.at(2);
    offer.shuffleText = amounts.at(3);
    offer.timeLeftText =
        AddCounter(card, Box::At(Anchor::Bottom, -270, 114, 300, 80), Sprites::Load("Icons/Clock"), "");
    // The clock is found by name among the children of the counter that holds the text, so that
    // child must keep the name "Clock". It joins the images after those of the goods.
    offer.images.emplace_back(offer.timeLeftText->object().Parent()->Find("Clock"));
    offer.newYorkPackPrice = AddStoreButton(card, Box::At(Anchor::Bottom, 180, 112, 500, 156), UINewYork::kDeal.id,
                                            BIND(offer, OnPressItemButton));
}

void BuildThorOffer(Object& root) {
    auto& offer = root.Add<UIThor>();
    offer.specialAlpha = Sprites::Plates({{{Rgb(0x0B1445), Rgb(0x1F7FA8)}, 0, Vec4(0), 0.56f}});
    AddScenery(root, "Offers/Fjord", Rgb(0x0E2350));
    // Comes after the scenery and before the window, so flakes fall in front of the fjord and
    // behind the cards. At 14 a second and 3 to 5 seconds each, about 56 are alive at once.
    root.Child("Snow", Box::At(0, 300, 0, 0))
        .Add<Particles>(Particles::Settings{.sprite = Well(kWhite, 1000),
                                            .colors = {kWhite.WithAlpha(0.7f)},
                                            .rate = 14,
                                            .lifetime = {3, 5},
                                            .speed = {70, 130},
                                            .direction = {245, 270},
                                            .spread = {720, 900},
                                            .size = {6, 14}});

    Object& window = AddOfferFrame(root, offer, Term("ThorOffer"), Tone::Blue, Figures::AddThor, offer.thorGraphic);
    constexpr std::array kTones{Tone::Blue, Tone::Violet, Tone::Gold};
    // `id` picks the tone, the place, the coin picture and the text fields of a column. There are
    // three tones, so a fourth deal would make `at` throw.
    for (int id = 0; const UIOfferPopup::Deal& deal : offer.deals) {
        // The centres fall at -346, 0 and 346. Cards 328 wide leave gaps of 18 and span 1020
        // together.
        const Box column = Box::At(346 * float(id - 1), kGroundLevel, 328, 730).Pivot(Anchor::Top);
        Object& card = AddFramedCard(window, column, kTones.at(std::size_t(id)), 176);
        // The pictures run from Coins2 for the first deal to Coins4 for the third.
        const auto amounts = AddDeal(card, offer, deal, fmt::format("Shops/Coins{}", id + 2), 1);
        const UIThor::Column& texts = UIThor::kColumns.at(std::size_t(id));
        // `kColumns` holds pointers to members, which lets the loop fill differently named fields
        // of `offer`. Each deal needs at least one good besides its coins.
        offer.*texts.coins = amounts.at(0);
        offer.*texts.undo = amounts.at(1);
        offer.*texts.price =
            AddStoreButton(card, Box::At(Anchor::Bottom, 0, 94, 284, 130), deal.id, BIND(offer, OnPressItemButton, id));
        ++id;
    }
}
