/*
 * Sets up the controller that handles booster unlocks in the menu and builds the popup that shows
 * one. AddBoosterNotices fills the controller's fields first and queues its Initialize in the
 * menu's initializers. BuildBoosterNotice leaves the picture and the text without content and
 * hands both to UIBoosterUnlockMenu through its fields.
 */
#include "Content/Boosters/Definitions.h"
#include "Content/Progress/Progress.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Menu/BoosterUnlockController.h"

void AddBoosterNotices(MenuParts& parts) {
    auto& notices = NewObject("BoosterUnlocks").Add<BoosterUnlockController>();
    notices.boosterItemList = Boosters::All();
    // The canvas starts inactive, so it holds back no input until something activates it.
    notices.inputBlocker = NewCanvas("InputBlocker", 10).SetActive(false);
    // A clear image shows nothing but still catches the pointer, which is what makes the canvas a
    // blocker.
    notices.inputBlocker->Add<Image>(nullptr, kClear).catchesPointer = true;
    parts.initializers.push_back(BIND(notices, Initialize));
}

void BuildBoosterNotice(Object& root) {
    auto& popup = root.Add<UIBoosterUnlockMenu>();
    popup.specialAlpha = Backdrop(Rgb(0x3A1C8C, 0.95f), Rgb(0x120C4A, 0.95f));
    Object& window = root.Child("Window", Box::Fill());
    popup.shineObject = AddImage(window, Box::At(0, 170, 1150, 1150), "Effects/Rays", Rgb(0xFFE28A, 0.55f)).object();
    popup.rotateAngles = {0, 0, -360};
    popup.duration = 24;
    popup.unlockImage = AddImage(window, Box::At(0, 170, 460, 460), Sprites::Plates({}));
    Object& picture = popup.unlockImage->object();
    AddIdleMotion(picture, Clip(2.4f)
                               .Sway(picture, Clip::Channel::Position, {0, 16, 0})
                               .Sway(picture, Clip::Channel::Rotation, {0, 0, 4}, 1, 0.25f));

    AddRibbon(window, Box::At(0, 640, 820, 176), Tone::Gold, Term("NewBooster"));
    Object& card = AddImage(window, Box::At(0, -320, 860, 290), CardFace(Tone::Cream, 56)).object();
    // The bottom inset is larger by kLip, so the text centres on the card's face and not on its
    // lip.
    popup.unlockText = AddText(card, Box::Fill(50, 24, 50, 24 + kLip), "", Ink(56).Wrapped());
    AddTextButton(window, Box::At(0, -620, 540, 160), Tone::Green, Term("Continue"), BIND(popup, Close));
    AddPopupMotion(root, window);
}
