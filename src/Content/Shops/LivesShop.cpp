/*
 * Lays out the popup that offers more lives. BuildLivesShop attaches a UIBuyLivesPopup to the
 * root, then adds the backdrop, the dialog and its rows, storing in the component's fields the
 * objects it has to reach later. Presses are bound to methods of that component, so nothing here
 * decides what a purchase does. A life card is not built with the popup: only its building
 * function is handed over, as a prefab.
 */
#include "Content/Kit/Dialog.h"
#include "Content/Shops/Screens.h"
#include "Game/Menu/UI/Shops/UIBuyLivesPopup.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

namespace {

constexpr Vec2 kCardSize{208, 250};

// Runs once for each card made from `lifeItemPrefab`. The use button is bound to the UILifeItem of
// its own root, so a press reaches the card it belongs to.
void BuildLifeItem(Object& root) {
    root.name = "LifeItem";
    root.SetBox(Box::Sized(kCardSize.x, kCardSize.y)).Add<Group>();
    auto& item = root.Add<UILifeItem>();
    Object& card = AddImage(root, Box::Fill(), CardFace(Tone::Blue, 34)).object();
    Object& heart = AddImage(card, Box::At(Anchor::Top, 0, -78, 134, 134), "Icons/Heart").object();
    item.lifeAmountText = AddText(heart, Box::Fill(20, 10, 24, 22), "", Light(56, Tone::Red));
    AddTextButton(card, Box::At(Anchor::Bottom, 0, 62, 184, 84), Tone::Green, Term("UseLife"),
                  BIND(item, OnUseButtonPress));

    const Clip appear = Clip(0.35f).Scale(card, {{0, 0.2f}, {0.35f, 1, Ease::OutBack}});
    auto& animator = root.Add<Animator>();
    animator.blendSeconds = 0;
    // The copy keeps the card's growth from `appear` and adds the heart's keys to it: at 0.2 s the
    // heart peaks at 1.25 and at 0.35 s both are back at 1.
    animator.State("Open", appear)
        .State("Pressed", Clip(appear).Scale(heart, {{0, 1}, {0.2f, 1.25f}, {0.35f, 1}}))
        .State("Close", Clip(0.4f)
                            .Move(heart, {{0, Vec3(0)}, {0.4f, {0, 90, 0}}})
                            .Scale(card, {{0, 1}, {0.4f, 0.4f, Ease::InBack}})
                            .Fade(root, {{0.2f, 1}, {0.4f, 0}}))
        .WhenTriggered("Pressed", "Open", "Pressed");
}

// The two panels share one box at the bottom of the stage. The endless one starts inactive, so
// whoever shows it must hide `timePanel` too, or they overlap.
void AddCountdown(Object& stage, UIBuyLivesPopup& shop) {
    Object& panel = stage.Child("TimePanel", Box::Across(Anchor::Bottom, 44, 84));
    shop.timePanel = panel;
    AddText(panel, Box::At(-215, 0, 270, 100), Term("NextLife"), Ink(40).Wrapped());
    shop.timeLeftText = AddCounter(panel, Box::At(160, 0, 380, 72), Sprites::Load("Icons/Clock"), "");

    // As the lives bar shows them.
    Object& endless = stage.Child("EndlessPanel", Box::Across(Anchor::Bottom, 44, 84)).SetActive(false);
    shop.endlessPanel = endless;
    shop.endlessTimeText = AddCounter(endless, Box::Sized(380, 72), Sprites::Load("Icons/EndlessHeart"), "");
}

void AddCardTray(Object& row, UIBuyLivesPopup& shop) {
    Object& tray = AddImage(row, Box::Fill(), Well()).object();
    // Added before the scroll view, so cards are drawn over the hint. It starts active.
    shop.emptyHint =
        AddText(tray, Box::Fill(70), Term("NoSpareLives"), TextStyle{.size = 48, .color = Rgb(0xA67C45)}.Wrapped())
            .object();
    shop.spawnPoint = ScrollView::AddTo(tray.Child("Cards", Box::Fill(6))).content;
    auto& grid = shop.spawnPoint->Add<Grid>(3, kCardSize, Vec2(16));
    // Two rows of cards take 2 * 250 + 16 + 2 * 16 = 548, more than the tray's 380, so the content
    // has to outgrow the view and scroll.
    grid.fitsContent = true;
    grid.paddingStart = grid.paddingEnd = 16;
    shop.lifeItemPrefab = BuildLifeItem;
}

} // namespace

void BuildLivesShop(Object& root) {
    auto& shop = root.Add<UIBuyLivesPopup>();
    shop.gradient =
        AddImage(root, Box::Across(Anchor::Bottom, 250, 500), Backdrop(Rgb(0xE8357C, 0), Rgb(0xE8357C, 0.5f)));

    Dialog dialog(root, Term("MoreLives"));
    Object& stage = dialog.Row(350);
    Object& hearts = AddImage(stage, Box::At(Anchor::Top, 0, -120, 525, 250), "Shops/Hearts").object();
    AddIdleMotion(hearts, Clip(1.4f).Scale(hearts, {{0, 1}, {0.14f, 1.07f}, {0.28f, 1}, {0.42f, 1.05f}, {0.7f, 1}}));
    // The label follows the size of `kRefill`: five entries would read "+5".
    AddText(hearts, Box::At(0, 10, 150, 110), fmt::format("+{}", UIBuyLivesPopup::kRefill.size()),
            Light(92, Tone::Red));
    AddImage(
        *AddButton(stage, Box::At(Anchor::TopRight, -30, -20, 92, 92), nullptr, BIND(shop, OnInfoButtonPress)).face,
        Box::Fill(), "Icons/Info");
    AddCountdown(stage, shop);
    AddCardTray(dialog.Row(380), shop);

    // The price is read while the popup is being built, so KestraneManager's instance must exist
    // by then.
    dialog.AddPriceButton(Term("RefillLives"), KestraneManager::instance->gameConfig.livesRefillCost,
                          BIND(shop, OnRefillButtonPressed));
    dialog.CloseButton(BIND(shop, OnCloseButtonPressed));
}
