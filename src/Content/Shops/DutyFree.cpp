/*
 * Builds the duty-free shop: an airport scene with a plane on top, and below it one paid bundle
 * and two gifts on shelves. All three buttons call OnPressItemButton with an item number, where 0
 * is the paid bundle and 1 and 2 are the gifts. The first gift also has a locked plate in the
 * place of its button. The objects that UIDutyFree moves, hides or relabels are handed to it
 * through its fields.
 */
#include "Content/Shops/Goods.h"
#include "Content/Shops/Screens.h"
#include "Game/Menu/UI/Shops/UIDutyFree.h"
#include "Game/Utility/Captions.h"

namespace {

void AddAirport(Object& window, UIDutyFree& shop) {
    Object& airport = AddImage(window, Box::At(0, 560, 1440, 620), "DutyFree/Airport").object();
    // The points are empty objects of no size under the airport, like the plane itself, so their
    // positions can be compared with the plane's directly.
    const auto point = [&](const char* name, float x, float y) {
        return Ref(airport.Child(name, Box::At(x, y, 0, 0)));
    };
    shop.startPoint = point("Start", -60, -170);
    // The airport reaches 720 to either side and the plane is 448 wide. At 960 its near edge is at
    // 736, so the plane is wholly outside the picture, both here and at the return point.
    shop.targetPoint = point("Target", 960, 190);
    shop.returnPoint = point("Return", -960, 130);
    shop.planeTransform = AddImage(airport, Box::Sized(448, 210), "DutyFree/Plane").object();

    // AddRibbon returns the text, so the parent is the ribbon itself. The tag's pivot is on its
    // top edge, so it turns as if hanging there.
    Object& sign = *AddRibbon(window, Box::At(0, 810, 680, 164), Tone::Red, Term("DutyFree")).object().Parent();
    shop.tagObject =
        AddImage(sign, Box::At(Anchor::BottomRight, -70, 10, 126, 234).Pivot(Anchor::Top), "DutyFree/Tag").object();
}

void AddPaidBundle(Object& list, UIDutyFree& shop) {
    const auto& [id, contents] = UIDutyFree::kPaidBundle;
    const Shelf shelf =
        AddShelf(list, Tone::Gold, Term("DutyFreePack"), CoinsOf(contents, "DutyFree/Bags"), ExtrasOf(contents));
    shop.shine =
        AddImage(*shelf.main.picture.Parent(), Box::Sized(300, 300), "Effects/Rays", Rgb(0xFFB62E, 0.7f)).object();
    // The rays are added after the shelf has its picture, so they have to be moved to the front of
    // the sibling order to lie behind it.
    shop.shine->SetSiblingIndex(0);
    shop.dutyFreePackagePrice = AddStoreButton(shelf.card, kShelfButton, id, BIND(shop, OnPressItemButton, 0));
}

AnimatedButton& AddGift(Object& list, UIDutyFree& shop, int item, Tone tone, Caption title,
                        const std::string& picture) {
    // Items count from 1 and the table from 0, so item 2 reads kGifts[1]. An item below 1 would be
    // out of range.
    const Bundle& gift = UIDutyFree::kGifts[std::size_t(item - 1)];
    std::vector<Good> goods = ExtrasOf(gift);
    // A gift's coins stand first in the row, among the extras, and are left out when there are
    // none.
    if (gift.coin > 0)
        goods.insert(goods.begin(), CoinsOf(gift));
    // The empty amount tells AddShelf to leave out the coin icon.
    const Shelf shelf = AddShelf(list, tone, std::move(title), {Sprites::Load(picture), ""}, goods);
    // With no amount to show, the picture takes back the strip that AddGood keeps free for it: 6
    // units instead of 37.2.
    shelf.main.picture.SetBox(Box::Fill(0, 0, 0, 6));
    return AddTextButton(shelf.card, kShelfButton, Tone::Green, "",
                         BIND(shop, OnPressItemButton, item).As(fmt::format("Gift{}", item)));
}

// Lies in the same box as the shelf's button, so it covers the button exactly.
Object& AddLockedPlate(Object& card, int level) {
    Object& plate = AddImage(card, kShelfButton, CardFace(Tone::Grey)).object();
    AddImage(plate, Box::At(Anchor::Left, 48, kLip / 2, 60, 60), "Icons/Lock");
    AddText(plate, Box::Fill(86, 6, 18, kLip + 4), LevelCaption(level), Light(42, Tone::Grey));
    return plate;
}

} // namespace

void BuildDutyFree(Object& root) {
    auto& shop = root.Add<UIDutyFree>();
    shop.specialAlpha = Backdrop(Rgb(0x3FA4FF), Rgb(0xE4F6FF));

    Object& window = root.Child("Window", Box::Fill());
    // The hall's floor reaches from the runway to the bottom of any screen.
    AddImage(window, {{0, 140}, {0, 280}, Anchor::BottomLeft, Anchor::Right}, Backdrop(Rgb(0x2C4BB5), Rgb(0x16235E)));
    AddAirport(window, shop);

    Object& list = AddColumn(window, Box::At(0, -340, 1010, 1100), 40).object();
    AddPaidBundle(list, shop);
    auto& first = AddGift(list, shop, 1, Tone::Violet, Term("FrequentFlyerGift"), "DutyFree/GiftBlue");
    shop.bundle_2_FreeButton = first.object();
    shop.bundle_2_FreeButtonText = first.face->GetBelow<Text>();
    // The button's parent is the shelf's card, which puts the plate beside the button and not
    // inside it. The level shown is the one UIDutyFree holds at this moment.
    shop.bundle_2_LockedButton = AddLockedPlate(*first.object().Parent(), shop.bundle_2_LockedLevel);
    auto& second = AddGift(list, shop, 2, Tone::Blue, Term("WelcomeGift"), "DutyFree/GiftRed");
    shop.bundle_3_FreeButtonText = second.face->GetBelow<Text>();

    AddCloseButton(root, Anchor::TopRight, -90, -100, BIND(shop, Close));
    // The popup motion is given the list alone, so the airport and the floor are not part of it.
    AddPopupMotion(root, list);
}
