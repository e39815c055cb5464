/*
 * Lays out the menu's screen furniture and wires it to the objects that drive it. BuildMenuHud
 * makes one UIFaderController and gives it a fader for each bar, button, panel and feature slot.
 * These start clear and are brought in later by the menu's sequences. The feature slots are also
 * stored in `parts` for others to fill, while the road sign's texts and the confetti go to the
 * RoadManager. The top bar must be built before the bottom row, which looks up the coins bar in
 * it.
 */
#include "Content/Menu/MenuHud.h"

#include "Content/Common/Bars.h"
#include "Engine/Render/Particles.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Menu/Decorations/ImageLooper.h"
#include "Game/Menu/Decorations/SpineAnimationController.h"
#include "Game/Menu/UI/UILevelLocation.h"
#include "Game/Menu/UI/UIWelcomeToPanel.h"

namespace {

constexpr float kTopBarY = -90;
constexpr float kBottomRowY = 146;

// The group starts at 0, so what is put into the holder stays unseen until its fader is told to
// show it. Callers reach the holder again through the fader's object().
UIFader& AddFaded(Object& parent, std::string name, const Box& box) {
    Object& holder = parent.Child(std::move(name), box);
    auto& fader = holder.Add<UIFader>();
    fader.canvasGroup = holder.Add<Group>(0.f);
    fader.fadeDuration = 0.25f;
    fader.onStartDelay = 0;
    return fader;
}

// Rows are 215 apart for slots 200 high, which leaves a gap of 15: rows 0, 1 and 2 sit at -320,
// -535 and -750. A corner other than TopLeft is taken as the right side, with x counted inwards
// from it.
Box SideSlot(Vec2 corner, int row) {
    return Box::At(corner, corner == Anchor::TopLeft ? 106 : -106, -320 - 215 * float(row), 180, 200);
}

void AddTopBar(UIFaderController& faders, MenuScene& scene) {
    // A canvas of its own lets the "TopBarSorting" sequence raise the bars without the rest of the
    // HUD. It starts at the controller's default order, the one "TopBarSortingDefault" goes back
    // to.
    Object& bar = NewCanvas("TopBar", faders.topBarDefaultSortingOrder);
    faders.topBarCanvas = bar.Get<SortOrder>();
    faders.topBarCurrentSortingOrder = 1;
    faders.livesPanel = AddFaded(bar, "Lives", Box::At(Anchor::TopLeft, 215, kTopBarY, 340, 84));
    faders.coinPanel = AddFaded(bar, "Coins", Box::At(Anchor::TopLeft, 630, kTopBarY, 340, 84));
    AddLivesBar(faders.livesPanel->object(), Box::Fill()).menuScene = scene;
    AddCoinsBar(faders.coinPanel->object(), Box::Fill(), true).menuScene = scene;
}

void AddSettingsButton(Object& holder, MenuScene& scene) {
    auto& button = AddButton(holder, Box::Fill(), ButtonFace(Tone::Blue, 38), BIND(scene, OnSettingsButtonPressed));
    Object& gear =
        Skeleton::AddBone(*button.face, "Gear", {0, kLip / 2}, Sprites::Load("Menu/Gear"), Box::Sized(84, 84));
    auto& turn = gear.Add<SpineAnimationController>();
    turn.frameToStart = 0;
    // Registers the turn under the name the controller already holds, so that the two cannot drift
    // apart. The gear rolls from 0 to -90 in 0.4 seconds, and OutBack carries it a little past the
    // end before it settles.
    turn.spineButton = gear.Add<Skeleton>().AddAnimation(turn.animationName,
                                                         Clip(0.4f).Roll(gear, {{0, 0}, {0.4f, -90, Ease::OutBack}}));
    // Hands the press to the gear as well as to the scene, which was bound when the button was
    // made.
    button.Bind(BIND(turn, OnPlayButtonClick));
}

void AddBottomRow(UIFaderController& faders, MenuParts& parts) {
    Object& canvas = *parts.canvas;
    MenuScene& scene = *parts.scene;
    faders.playButton = AddFaded(canvas, "Play", Box::At(Anchor::Bottom, 0, kBottomRowY, 530, 200));
    // Kept in `parts` so that features can work on the button itself and not just on its holder.
    parts.playButton = AddTextButton(faders.playButton->object(), Box::Fill(), Tone::Green, Term("Play").Upper(),
                                     BIND(scene, OnPlayButtonPressed));

    // The shop button presses the same buy handler as the coins bar, so both open the shop in one
    // way. The bar is dereferenced at once, hence AddTopBar has to have run.
    BuyCoinsBar& coins = *faders.coinPanel->object().GetBelow<BuyCoinsBar>();
    faders.shopButton = AddFaded(canvas, "Shop", Box::At(Anchor::BottomLeft, 135, kBottomRowY - 10, 172, 180));
    AddIconButton(faders.shopButton->object(), Box::Fill(), Tone::Blue, Sprites::Load("Menu/Shop"),
                  BIND(coins, OnBuyButtonPressed).As("Shop"));

    faders.leaderboardButton =
        AddFaded(canvas, "Leaderboard", Box::At(Anchor::BottomRight, -135, kBottomRowY - 10, 172, 180));
    AddIconButton(faders.leaderboardButton->object(), Box::Fill(), Tone::Blue, Sprites::Load("Menu/Trophy"),
                  BIND(scene, OnLeaderBoardButtonPressed));
}

void AddLocationPanel(Object& panel) {
    auto& location = panel.Add<UILevelLocation>();
    panel.Add<Image>(CardFace(Tone::Cream, 48));
    // The flag and the three texts start blank and are handed to UILevelLocation to fill. The
    // `kLip / 2` lifts the flag and the badge off the panel's middle, to make up for the lip along
    // the bottom of its face.
    location.flagImage = AddImage(panel, Box::At(Anchor::Right, -78, kLip / 2, 96, 96), Sprites::Plates({}));
    Object& badge = AddImage(panel, Box::At(Anchor::Left, 78, kLip / 2, 124, 106), CardFace(Tone::Blue, 36)).object();
    location.levelText = AddText(badge, Box::Fill(10, 4, 10, kLip), "", Light(60, Tone::Blue));
    location.locationText = AddText(panel, Box::At(6, 30, 310, 62), "", Ink(52));
    location.difficultyText = AddText(panel, Box::At(6, -22, 310, 44), "", {.size = 34, .color = Rgb(0xE2760A)});
}

void AddWelcomePanel(Object& panel) {
    auto& welcome = panel.Add<UIWelcomeToPanel>();
    // Added before the red face, so the face is drawn over the flag's lower edge and the flag
    // seems to rise from behind the panel. Moving this line down would put the whole flag in
    // front.
    welcome.flagRect = AddImage(panel, Box::At(Anchor::Top, -6, 70, 200, 200), Sprites::Plates({})).object();
    welcome.waveIntensity = 12;
    AddImage(panel, Box::Fill(), ButtonFace(Tone::Red, 64));
    auto& lights = panel.Add<ImageLooper>();
    lights.sprites = {Sprites::Load("Menu/LightsEven"), Sprites::Load("Menu/LightsOdd")};
    // Starts on the first of the two pictures, so the lights look right before the looper's first
    // change.
    lights.targetImage = AddImage(panel, Box::Fill(0, 0, 0, kLip), lights.sprites.front());
    lights.interval = 0.3f;
    AddText(panel, Box::At(0, 66, 620, 70), Term("WelcomeTo"), Light(54, Tone::Red));
    welcome.locationText = AddText(panel, Box::At(0, -24, 640, 130), "", Light(108, Tone::Red));
}

void AddRoadSign(Object& sign, RoadManager& road) {
    AddImage(sign, Box::Fill(), "Menu/Sign");
    Object& lines = AddColumn(sign, Box::At(-8, 62, 200, 100), -6).object();
    // The sign's texts belong to the RoadManager, which rewrites them when a sequence calls
    // LocalizationSign. The faders know just the holder around them.
    road.roadSignEndText = AddText(lines, Box::Sized(204, 54), "", Light(42, Tone::Green));
    road.roadSignEndLevelText = AddText(lines, Box::Sized(204, 42), "", Light(32, Tone::Green));
}

Object& AddConfetti(Object& canvas, Vec2 side, Range direction) {
    // Stays inactive, and so silent, until "DestinationComplete" calls ConfetiesEnableDisable with
    // true.
    Object& cannon = canvas.Child("Confetti", Box::At(side, 0, -300, 0, 0)).SetActive(false);
    // One shot gives about 80 pieces: 45 at once and 35 over the second that follows. The last of
    // them live up to 2.3 seconds, so the air is clear after about 3.3.
    cannon.Add<Particles>(Particles::Settings{
        .sprite = Sprites::Load("Menu/Confetti"),
        .colors = {Rgb(0xFF5A5F), Rgb(0xFFD23F), Rgb(0x5BE05A), Rgb(0xFFFFFF), Rgb(0xB98BFF), Rgb(0xFF8FD0)},
        .burst = 45,
        .rate = 35,
        .duration = 1,
        .lifetime = {1.6f, 2.3f},
        .speed = {900, 2600},
        .direction = direction,
        .gravity = {0, -900},
        .drag = 1.8f,
        .size = {26, 46},
        .spin = {-420, 420},
        .fadeFrom = 0.8f,
    });
    return cannon;
}

} // namespace

UIFaderController& BuildMenuHud(MenuParts& parts, RoadManager& road) {
    auto& faders = NewObject("UIFaderController").Add<UIFaderController>();
    Object& canvas = *parts.canvas;

    faders.roadSign = AddFaded(canvas, "RoadSign", Box::At(380, -122, 270, 270));
    AddRoadSign(faders.roadSign->object(), road);
    AddTopBar(faders, *parts.scene);
    faders.settingButton = AddFaded(canvas, "Settings", Box::At(Anchor::TopRight, -92, kTopBarY - 4, 116, 126));
    AddSettingsButton(faders.settingButton->object(), *parts.scene);
    faders.levelLocationPanel = AddFaded(canvas, "Location", Box::At(Anchor::Bottom, 0, 340, 620, 144));
    AddLocationPanel(faders.levelLocationPanel->object());
    AddBottomRow(faders, parts);

    // Stores the new fader in the controller's field and returns its object, so that one call
    // serves both the controller and `parts`.
    const auto holder = [&](Ref<UIFader>& fader, const char* name, const Box& box) -> Object& {
        fader = AddFaded(canvas, name, box);
        return fader->object();
    };
    parts.event = holder(faders.lockEventPanel, "Event", Box::At(Anchor::Top, 0, -240, 620, 130));
    parts.chestRed = holder(faders.chestRed, "ChestRed", SideSlot(Anchor::TopLeft, 0));
    parts.chestPurple = holder(faders.chestPurple, "ChestPurple", SideSlot(Anchor::TopLeft, 1));
    parts.dutyFree = holder(faders.dutyFree, "DutyFree", SideSlot(Anchor::TopRight, 0));
    parts.gorilla = holder(faders.gorilla, "Gorilla", SideSlot(Anchor::TopRight, 1));
    parts.thor = holder(faders.thor, "Thor", SideSlot(Anchor::TopRight, 2));

    AddWelcomePanel(holder(faders.welcomeToPanel, "Welcome", Box::At(Anchor::Top, 0, -330, 780, 284)).SetActive(false));
    // The right cannon's angles mirror the left one's: 180 - 82 = 98 and 180 - 52 = 128. A change
    // to one side needs the same sum for the other. Being added last, the confetti is drawn over
    // the rest of this canvas.
    road.confeties = {AddConfetti(canvas, Anchor::Left, {52, 82}), AddConfetti(canvas, Anchor::Right, {98, 128})};
    return faders;
}
