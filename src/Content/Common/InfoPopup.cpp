/*
 * Builds a notice from the shared dialog, with a picture, a message and an Ok button, and
 * registers it by path; infoText gives UIInfo the message's text.
 */
#include "Content/Common/InfoPopup.h"

#include "Content/Kit/Dialog.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Info/UIInfo.h"

namespace {

void BuildInfoPopup(Object& root) {
    auto& popup = root.Add<UIInfo>();
    popup.specialAlpha = Backdrop(Rgb(0x0B1444, 0.88f), Rgb(0x16235E, 0.88f));
    Dialog dialog(root, Term("Info"), Tone::Gold);
    popup.infoText = dialog.Picture("Icons/Info", 170).AddMessage("", 290);
    dialog.Button(Tone::Green, Term("Ok"), BIND(popup, OnCloseButtonPressed));
}

} // namespace

void RegisterInfoPopup() { Templates::Register("Popups/InfoPopup", BuildInfoPopup); }
