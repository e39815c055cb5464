/*
 * Builds the settings, profile and language dialogs. Each builder adds its screen component, opens
 * a Dialog, and adds rows from top to bottom, binding buttons to the component and storing in it
 * the parts that change. The profile and language dialogs share AddGrid, and get a cell template
 * that makes one pressable cell at a time. The settings row and the avatar cells both take their
 * picture from AddAvatar.
 */
#include "Content/Social/SettingsScreens.h"

#include "Content/Common/ServiceSettings.h"
#include "Content/Kit/Dialog.h"
#include "Game/Menu/UI/UIEditProfile.h"
#include "Game/Menu/UI/UILanguage.h"
#include "Game/Menu/UI/UISettings.h"

namespace {

/// A picture that peeks out from behind the dialog's title.
Object& AddCrest(Dialog& dialog, const Box& box, const std::string& picture) {
    Object& crest = AddImage(dialog.Top(), box, picture).object();
    // Index 0 puts the crest behind everything else in the dialog's top. With two crests the later
    // one ends up behind the earlier, so the small gear lies behind the big one.
    crest.SetSiblingIndex(0);
    // Moves the window down to make room for the crest. The position is absolute, so a second
    // crest does not move it further.
    dialog.Window().SetAnchoredPosition({0, -90});
    return crest;
}

void AddRockingCrest(Dialog& dialog, const std::string& picture) {
    Object& crest = AddCrest(dialog, Box::At(0, 250, 480, 288), picture);
    AddIdleMotion(crest, Clip(3).Sway(crest, Clip::Channel::Rotation, {0, 0, 2.5f}));
}

// The turn should end on a position that looks like the start, or the loop jumps. The settings use
// -360 and 540: opposite signs, and a ratio of 1.5 that matches the sizes 270 and 180, so the two
// rims move at the same speed.
void AddGear(Dialog& dialog, const Box& box, const std::string& picture, float degrees) {
    Object& gear = AddCrest(dialog, box, picture);
    AddIdleMotion(gear, Clip(16).Roll(gear, {{0, 0}, {16, degrees, Ease::Linear}}));
}

/// The frame of the chosen cell of a grid, hidden at first. Add it before what it frames.
Object& AddSelection(Object& cell, float radius) {
    const Shades green = ShadesOf(Tone::Green);
    // Reaches 4 beyond the cell on each side. What is added later covers the middle, so only a
    // green rim stays visible: 13 wide around an avatar inset by 9.
    Object& frame = AddImage(cell, Box::Fill(-4), Sprites::Rounded({green.top, green.bottom}, radius)).object();
    return frame.SetActive(false);
}

// `image` and `offMark` are outputs, set to the new parts so that the screen can change them. The
// mark is drawn over the picture and starts active, so a switch looks off until the screen sets
// it.
void AddSwitch(Object& row, float x, const std::string& name, const Action& action, Ref<Image>& image,
               Ref<Object>& offMark) {
    Button& button = AddPlainButton(row, Box::At(x, 26, 150, 160), ButtonFace(Tone::Blue, 46), action);
    image = AddImage(*button.face, Box::At(0, kLip / 2, 104, 104), "Social/" + name);
    offMark = AddImage(*button.face, Box::At(0, kLip / 2, 116, 116), "Social/Off").object();
}

// The four centres are 178 apart, which leaves 28 between buttons 150 wide. Each label repeats the
// x of its switch, so move both together.
void AddSwitches(Object& row, UISettings& screen) {
    const auto label = [&](float x, Caption caption) { AddText(row, Box::At(x, -86, 168, 50), caption, Ink(34)); };
    AddSwitch(row, -267, "Sound", BIND(screen, OnSoundButtonClick), screen.soundImage, screen.soundOff);
    label(-267, Term("SettingSound"));
    AddSwitch(row, -89, "Music", BIND(screen, OnMusicButtonClick), screen.musicImage, screen.musicOff);
    label(-89, Term("SettingMusic"));
    AddSwitch(row, 89, "Vibration", BIND(screen, OnVibrationButtonClick), screen.vibrationImage, screen.vibrationOff);
    label(89, Term("SettingVibration"));
    AddSwitch(row, 267, "Piano", BIND(screen, OnPianoButtonClick), screen.pianoImage, screen.pianoOff);
    label(267, Term("SettingPiano"));
}

// The component goes on `owner` and the pictures on `face`. A grid cell passes two objects, while
// the profile row passes the same one twice. The border comes first so that the avatar covers its
// middle.
UIAvatar& AddAvatar(Object& owner, Object& face) {
    auto& avatar = owner.Add<UIAvatar>();
    avatar.selectedBorder = AddSelection(face, 50);
    avatar.avatarImage = AddImage(face, Box::Fill(9), Sprites::Plates({}));
    return avatar;
}

void AddPencil(Object& row, float x, const Action& action) {
    AddIconButton(row, Box::At(Anchor::Right, x, -2, 116, 126), Tone::Green, Sprites::Load("Social/Pencil"), action);
}

void AddProfileRow(Object& row, UISettings& screen) {
    row.Add<Image>(Well());
    Object& picture = row.Child("Avatar", Box::At(Anchor::Left, 96, 0, 168, 168));
    // The flag tells this avatar from those of the grid; no press is bound to it here.
    AddAvatar(picture, picture).settingsMenuAvatar = true;
    // The insets keep 16 clear on both sides: the avatar ends at 180 of the 196, and the pencil
    // takes 142 of the 158.
    screen.profileNameText = AddText(row, Box::Fill(196, 20, 158, 20), "", Ink(54).Aligned(Align::Left).Cut());
    AddPencil(row, -84, BIND(screen, OnEditProfileButtonClick));
}

/// Makes `root` a grid's cell that can be pressed; what it shows goes on the returned button's face.
Button& MakeCell(Object& root) {
    // The cell has no size of its own, since the grid it is placed in is given the cell size.
    auto& button = root.SetBox(Box::At(Anchor::Top, 0, 0, 0, 0)).Add<Button>();
    button.face = root.Child("Face", Box::Fill());
    return button;
}

void BuildAvatarCell(Object& root) {
    Button& button = MakeCell(root);
    UIAvatar& avatar = AddAvatar(root, *button.face);
    // Bound last, because the action needs the UIAvatar, which is itself built on the button's
    // face.
    button.Bind(BIND(avatar, OnClick));
}

void BuildLanguageCell(Object& root) {
    Button& button = MakeCell(root);
    auto& cell = root.Add<UILanguageButton>();
    Object& face = *button.face;
    cell.selectedBorder = AddSelection(face, 44);
    // The white plate stops 8 above the cream one, whose edge shows below it as a lip.
    AddImage(face, Box::Fill(8), Sprites::Plates({{ShadesOf(Tone::Cream).lip, 34}, {kWhite, 34, {0, 0, 0, 8}}}));
    cell.languageImage = AddImage(face, Box::At(0, 28, 124, 124), Sprites::Plates({}));
    cell.languageText = AddText(face, Box::Across(Anchor::Bottom, 52, 48, 16), "", Ink(32));
    button.Bind(BIND(cell, OnClickLanguageButton));
}

ScrollView& AddGrid(Object& row, int columns, Vec2 cell) {
    // Makes the row 32 wider than the dialog's others and keeps its height, so the row must
    // already have its size.
    row.SetSize({Dialog::kRowWidth + 32, row.Size().y}).Add<Image>(Well());
    ScrollView& view = ScrollView::AddTo(row.Child("Grid", Box::Fill(0, 4, 0, 4)));
    auto& grid = view.content->Add<Grid>(columns, cell, Vec2(4));
    grid.fitsContent = true;
    grid.paddingStart = grid.paddingEnd = 16;
    return view;
}

} // namespace

void BuildSettingsScreen(Object& root) {
    auto& screen = root.Add<UISettings>();
    // The contact page comes from the service settings and is loaded again each time the screen is
    // built.
    screen.contactPage = ServiceSettings::Load().contactPage;
    Dialog dialog(root, Term("Settings"));
    AddGear(dialog, Box::At(-62, 206, 270, 270), "Social/BigGear", -360);
    AddGear(dialog, Box::At(138, 176, 180, 180), "Social/SmallGear", 540);
    dialog.CloseButton(BIND(screen, OnCloseButtonPressed));

    AddProfileRow(dialog.Row(184), screen);
    AddSwitches(dialog.Row(226), screen);

    auto& language =
        AddButton(dialog.Row(140), Box::Fill(), ButtonFace(Tone::Gold, 48), BIND(screen, OnLocalizationButtonClick));
    screen.flagImage = AddImage(*language.face, Box::At(Anchor::Left, 92, kLip / 2, 104, 104), Sprites::Plates({}));
    AddText(*language.face, Box::Fill(160, 6, 160, kLip + 4), Term("Language"), Light(58, Tone::Gold));

    Object& account = dialog.Row(104);
    // Two buttons 342 wide at -179 and 179 leave a gap of 16 and fill 700. Only this one is
    // stored, so only this one can be changed by the screen through a field.
    screen.resetProgressButton = AddTextButton(account, Box::At(-179, 0, 342, 104), Tone::Violet, Term("Restore"),
                                               BIND(screen, OnRestoreButtonClick));
    AddTextButton(account, Box::At(179, 0, 342, 104), Tone::Red, Term("DeleteAccount"),
                  BIND(screen, OnDeleteAccountButton));
    // Saving has a handler of its own; the close button above calls OnCloseButtonPressed instead.
    dialog.Button(Tone::Green, Term("Save"), BIND(screen, SaveAndClose));
}

void BuildProfileScreen(Object& root) {
    auto& screen = root.Add<UIEditProfile>();
    Dialog dialog(root, Term("Profile"), Tone::Violet);
    AddRockingCrest(dialog, "Social/Passport");
    dialog.CloseButton(BIND(screen, OnCloseButtonClicked));

    Object& name = dialog.Row(130);
    // The right inset of 134 leaves room for the pencil, which takes 116, and a gap of 18.
    screen.nameInputField = AddTextInput(name, Box::Fill(0, 6, 134, 6), "NameInput");
    AddPencil(name, -58, BIND(screen, OnEditButtonClicked));

    AddText(dialog.Row(50), Box::Fill(), Term("ChooseAvatar"), Ink(44));
    // The column count comes from UIEditProfile itself, so the grid and the screen's own code use
    // the same number.
    screen.scrollRect = AddGrid(dialog.Row(800), UIEditProfile::kColumns, Vec2(172));
    screen.contentTransform = screen.scrollRect->content;
    screen.avatarPrefab = BuildAvatarCell;
}

void BuildLanguageScreen(Object& root) {
    auto& screen = root.Add<UILanguage>();
    Dialog dialog(root, Term("Language"), Tone::Gold);
    AddRockingCrest(dialog, "Social/Chatter");
    dialog.CloseButton(BIND(screen, OnCloseButtonPressed));

    AddText(dialog.Row(60), Box::Fill(), Term("ChooseLanguage"), Ink(44));
    Object& flags = dialog.Row(672);
    screen.scrollRect = AddGrid(flags, UILanguage::kColumns, {174, 208});
    screen.contentTransform = screen.scrollRect->content;
    // Added after the grid, so it is drawn over the lower right corner. A list long enough to
    // reach that corner would pass beneath the picture.
    AddImage(flags, Box::At(Anchor::BottomRight, -276, 122, 490, 176), "Social/PaperPlane");
    // Only the function is stored; a cell comes into being when the screen uses it for a language.
    screen.languagePrefab = BuildLanguageCell;
}
