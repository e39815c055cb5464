/*
 * Builds the leaderboard screen and the rows it is filled with. BuildLeaderboardScreen makes the
 * window, adds the header and the tabs, and gives the UILeaderboards component its scroll list and
 * one template for each kind of row. All rows go through BuildRow, where a RowLook chooses
 * colours, lettering and whether there is a medal. Texts and pictures that depend on a player
 * start empty.
 */
#include "Content/Social/LeaderboardScreen.h"

#include "Content/Kit/Widgets.h"
#include "Game/Menu/UI/UILeaderboards.h"

namespace {

constexpr float kWindowWidth = 1000;
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 132;
constexpr float kPodiumHeight = 164;
constexpr float kTabWidth = 452;
// Tabs 452 wide centred at -234 and 234 leave a gap of 16 and end at 460 on either side, 40 short
// of the window's edge.
constexpr float kTabX = 234;

struct RowLook {
    Shades shades;
    TextStyle lettering;
    // Null means an ordinary row: BuildRow then uses the lower height, skips the gloss and writes
    // the place straight on the row.
    const char* medal = nullptr;
};

// The lip colour doubles as the outline of the lettering.
RowLook PodiumLook(Color top, Color bottom, Color lip, const char* medal) {
    return {{top, bottom, lip}, {.size = 54, .outline = lip}, medal};
}

void BuildRow(Object& root, const RowLook& look) {
    const float height = look.medal ? kPodiumHeight : kRowHeight;
    auto& row = root.SetBox(Box::At(Anchor::Top, 0, 0, kRowWidth, height)).Add<UILeaderboardsItem>();
    const Shades& shades = look.shades;
    // The second plate ends 10 above the first, and that strip of the first shows as the lip. The
    // 12 left free at the top separates the row from the one above.
    std::vector<Plate> plates{{shades.lip, 36, {0, 22, 0, 0}}, {{shades.top, shades.bottom}, 36, {0, 12, 0, 10}}};
    if (look.medal)
        plates.push_back({{kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.12f)}, 28, {10, 19, 10, 10}, 0.4f});
    root.Add<Image>(Sprites::Plates(std::move(plates)));

    if (look.medal) {
        Object& medal = AddImage(root, Box::At(Anchor::Left, 72, -2, 112, 132), look.medal).object();
        row.leaderboardOrderText = AddText(medal, Box::At(0, 14, 70, 70), "", look.lettering);
    } else {
        row.leaderboardOrderText = AddText(root, Box::At(Anchor::Left, 72, 0, 108, 80), "", look.lettering);
    }
    const Sprite blank = Sprites::Plates({});
    // The avatar follows the row's height: 164 - 36 = 128 on the podium and 96 elsewhere. Even the
    // larger one ends at 264, before the flag begins at 278.
    row.avatarImage = AddImage(root, Box::At(Anchor::Left, 200, -1, height - 36, height - 36), blank);
    row.flagImage = AddImage(root, Box::At(Anchor::Left, 312, -1, 68, 68), blank);
    // The name starts at 362, 16 after the flag, and stops 24 short of the points counter. That
    // leaves 302 of the 900, so long names are cut.
    row.playerNameText = AddText(root, Box::Fill(362, 20, 236, 20), "", look.lettering.Aligned(Align::Left).Cut());
    row.pointText = AddCounter(root, Box::At(Anchor::Right, -116, -1, 192, 64), Sprites::Load("Icons/Star"), "");
}

Template Row(RowLook look) {
    // The look is captured by value because the template runs after this call has returned.
    // `medal` stays a bare pointer, so it must point to text that lives on, as a string literal
    // does.
    return [look](Object& root) { BuildRow(root, look); };
}

void BuildPlayerRow(Object& root) {
    BuildRow(root, {ShadesOf(Tone::Green), Light(48, Tone::Green)});
    AddBump(root, 1.05f);
}

void AddHeader(Object& window, UILeaderboards& screen) {
    // The header has no size and sits on the window's top edge, so positive heights stand above
    // the window.
    Object& header = window.Child("Header", Box::At(Anchor::Top, 0, 0, 0, 0));
    Object& trophy = AddImage(header, Box::At(0, 214, 200, 200), "Social/Cup").object();
    AddImage(header, Box::At(0, 118, 640, 200), "Social/Podium");
    Clip shine(2.4f);
    shine.Sway(trophy, Clip::Channel::Rotation, {0, 0, 3});
    // Each entry packs x, y and size into one vector. The size also sets the last argument of the
    // sway, about 2.13 for 64 and 1.47 for 44, so the sparks differ in their motion.
    for (const Vec3 spark : {Vec3(-150, 260, 64), Vec3(160, 236, 52), Vec3(-360, 150, 44), Vec3(372, 170, 58)}) {
        Image& image = AddImage(header, Box::At(spark.x, spark.y, spark.z, spark.z), "Effects/Spark", Rgb(0xFFF0A0));
        shine.Sway(image.object(), Clip::Channel::Scale, Vec3(0.4f), 2, spark.z / 30);
    }
    AddIdleMotion(header, shine);
    AddRibbon(header, Box::At(0, -6, 700, 140), Tone::Red, Term("Leaderboard"));
    AddCloseButton(window, Anchor::TopRight, -40, -20, BIND(screen, Close));
}

void AddTabs(Object& window, UILeaderboards& screen) {
    // The sprites must be set before the tabs are made, since both lambdas read the unchosen ones.
    screen.chooseSprite = ButtonFace(Tone::Gold, 40);
    screen.chooseBottomSprite = ButtonFace(Tone::Green, 40);
    screen.nonChooseSprite = screen.nonChooseBottomSprite = Well(kNavy.WithAlpha(0.45f), 40);

    const auto typeTab = [&](float x, const std::string& name, Caption label) -> Button& {
        Button& tab = AddPlainButton(window, Box::At(Anchor::Top, x, -154, kTabWidth, 112), screen.nonChooseSprite,
                                     Named("SelectType:" + name));
        tab.dimsWhenOff = false;
        AddText(*tab.face, Box::Fill(24, 6, 24, kLip), std::move(label), Light(50));
        return tab;
    };
    screen.weeklyButton = typeTab(-kTabX, "Weekly", Term("Weekly"));
    // The name in the action and the label differ here: the tab reads "AllTime", but its action is
    // "SelectType:TopPlayer".
    screen.generalButton = typeTab(kTabX, "TopPlayer", Term("AllTime"));

    const auto scopeTab = [&](float x, const std::string& name) -> AnimatedButton& {
        auto& tab = AddButton(window, Box::At(Anchor::Bottom, x, 98, kTabWidth, 116), screen.nonChooseBottomSprite,
                              Named("SelectScope:" + name));
        tab.dimsWhenOff = false;
        return tab;
    };
    // The icon ends at 104 and the label starts at 116, so both scope tabs can share these boxes.
    const Box icon = Box::At(Anchor::Left, 66, 5, 76, 76);
    const Box label = Box::Fill(116, 6, 24, kLip);
    screen.globalButton = scopeTab(-kTabX, "Global");
    AddImage(*screen.globalButton->face, icon, "Social/Globe");
    AddText(*screen.globalButton->face, label, Term("Worldwide"), Light(46));
    screen.countryButton = scopeTab(kTabX, "Country");
    // Flag and country name start blank and are stored, unlike those of the worldwide tab, which
    // are fixed.
    screen.flagSprite = AddImage(*screen.countryButton->face, icon, Sprites::Plates({}));
    screen.countryNameText = AddText(*screen.countryButton->face, label, "", Light(46).Wrapped());
}

} // namespace

void BuildLeaderboardRow(Object& root) { BuildRow(root, {ShadesOf(Tone::Cream), Ink(48)}); }

void BuildLeaderboardScreen(Object& root) {
    auto& screen = root.Add<UILeaderboards>();
    // Stretches with the screen: the height is 370 less than the root's, and the shift of -145
    // splits that into 330 above, for the header, and 40 below.
    Object& window = root.Child("Window", {{0, -145}, {kWindowWidth, -370}, Anchor::Bottom, Anchor::Top});
    window.Add<Image>(CardFace(Tone::Blue, 72));
    AddPopupMotion(root, window);
    AddHeader(window, screen);
    AddTabs(window, screen);

    // The insets clear the tabs by 18 at both ends: the upper ones reach down to 210 of the 228,
    // the lower ones up to 156 of the 174.
    Object& well = AddImage(window, Box::Fill(28, 228, 28, 174), Well(Rgb(0x1B3C96), 44)).object();
    screen.scrollRect = ScrollView::AddTo(well.Child("List", Box::Fill(0, 8, 0, 8)));
    screen.content = screen.scrollRect->content;
    // The list is six screens long, so a larger share would leave the last places out of sight.
    screen.focusOffset = 0.01f;

    screen.firstPlaceItemPrefab = Row(PodiumLook(Rgb(0xFFE566), Rgb(0xFFAE22), Rgb(0xB8650A), "Social/GoldMedal"));
    screen.secondPlaceItemPrefab = Row(PodiumLook(Rgb(0xEEF3FF), Rgb(0xAAB7DC), Rgb(0x56639A), "Social/SilverMedal"));
    screen.thirdPlaceItemPrefab = Row(PodiumLook(Rgb(0xFFC08A), Rgb(0xE0803C), Rgb(0x8E4416), "Social/BronzeMedal"));
    screen.itemPrefab = BuildLeaderboardRow;
    screen.playerPrefab = BuildPlayerRow;

    Object& own = well.Child("OwnRow");
    BuildPlayerRow(own);
    // Has to follow BuildPlayerRow, which sets a box of its own. The row's lower edge lies 2 above
    // the bottom of the well, and it is 32 wider than the list's rows. Being added after the list,
    // it is drawn over it.
    own.SetBox(Box::At(Anchor::Bottom, 0, kRowHeight / 2 + 2, kRowWidth + 32, kRowHeight));
    screen.playerStaticGO = own;
}
