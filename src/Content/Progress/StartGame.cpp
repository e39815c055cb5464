/*
 * Builds the popup shown before a level, with a row of booster slots, and gives the menu's play
 * button its beckoning motion. Each slot carries the looks of all its states at once, stacked on
 * one button face, and hands them to its BoosterStatus, which the button's click also goes to.
 */
#include "Content/Boosters/Definitions.h"
#include "Content/Kit/Dialog.h"
#include "Content/Progress/Progress.h"
#include "Game/Menu/UI/UIPlayButton.h"
#include "Game/Menu/UI/UIStartGamePopup.h"

namespace {

// The names in BuildStartGamePopup are walked with the same index, so both lists need the same
// order and length.
constexpr std::array kPreLevelBoosters{TokensType::SuperLightning, TokensType::ExtraTime, TokensType::Laser};

BoosterStatus& AddSlot(Object& row, TokensType kind, const std::string& name) {
    Button& button = AddPlainButton(row, Box::Sized(204, 216), nullptr, Named("OnClickBoosterButton").As(name));
    Object& face = *button.face;
    auto& slot = button.object().Add<BoosterStatus>();
    // The slot is a component on the button's own object, so the button has to exist first and
    // gets its real action only here.
    button.Bind(BIND(slot, OnClickBoosterButton));
    slot.boosterStatusIndex = int(kind);

    const auto plate = [&face](Tone tone) -> Object& {
        return AddImage(face, Box::Fill(), ButtonFace(tone, 52)).object();
    };
    slot.statusUnSelect = {plate(Tone::Blue)};
    slot.statusSelect = {plate(Tone::Green)};
    // The padlock and the level text are children of the grey plate, so they appear and vanish
    // with it.
    Object& lock = plate(Tone::Grey);
    slot.statusLock = {lock};
    AddImage(lock, Box::At(0, 34, 100, 100), "Icons/Lock");
    slot.levelText = AddText(lock, Box::At(0, -50, 180, 52), "", Light(42, Tone::Grey));
    // Every slot holds the pictures of all pre-level boosters on the same spot, in the order of
    // kPreLevelBoosters. boosterStatusIndex records which kind the slot is for.
    for (const TokensType each : kPreLevelBoosters)
        slot.preBoosterList.emplace_back(
            AddImage(face, Box::At(0, 8, 150, 150), Boosters::Of(each)->boosterSprite).object());

    slot.addStatus = AddPlusBadge(face, Anchor::BottomRight, -18, 24, 72).object();
    slot.countText = AddBadge(face, Anchor::BottomRight, -18, 24, "", 76);
    // The number sits inside its badge, so the parent is the object that hides both.
    slot.countStatus = slot.countText->object().Parent();
    slot.checkStatus = AddImage(face, Box::At(Anchor::TopRight, -16, -14, 80, 80), Well(kWhite)).object();
    AddImage(*slot.checkStatus, Box::Fill(11), "Icons/Check");
    return slot;
}

} // namespace

void BuildStartGamePopup(Object& root) {
    auto& popup = root.Add<UIStartGamePopup>();
    Dialog dialog(root, "");
    popup.levelText = dialog.Title();
    dialog.Message(Term("SelectBoosters"), 90);
    Object& row = AddRow(dialog.Row(260), Box::Fill(), 32).object();
    // A name without a matching entry in kPreLevelBoosters would read past the end of that array.
    for (std::size_t i = 0; const char* name : {"SuperLightning", "ExtraTime", "Laser"})
        popup.boosterStatusList.emplace_back(AddSlot(row, kPreLevelBoosters[i++], name));
    dialog.Button(Tone::Green, Term("Play").Upper(), BIND(popup, OnPlayButtonPressed))
        .CloseButton(BIND(popup, OnCloseButtonPressed));
}

void AddPlayButtonMotion(MenuParts& parts) {
    Object& button = parts.playButton->object();
    auto& motion = button.Add<UIPlayButton>();
    // Set before the clip is added, since the same field names it there.
    motion.loopAnimation = "Beckon";
    motion.loopInterval = 2.5f;
    motion.graphic = button.Add<Skeleton>().AddAnimation(
        motion.loopAnimation,
        Clip(0.7f).Move(button, {{0, Vec3(0)}, {0.18f, {0, 26, 0}, Ease::OutQuad}, {0.7f, Vec3(0), Ease::OutBounce}}));
}
