/*
 * Shows one avatar and, in the profile screen's grid, passes a click on to that screen as the new
 * choice. The settings picture uses the same class but only displays the current avatar, without a
 * border.
 */
#include "Game/Menu/UI/UIAvatar.h"

#include "Engine/Scene/World.h"
#include "Game/Menu/UI/UIEditProfile.h"
#include "Game/Menu/UI/UISettings.h"

// A cell looks for its screen above itself: an earlier copy of the screen may still be closing.
void UIAvatar::FindEditProfile() { uiEditProfile = object().GetAbove<UIEditProfile>(); }

void UIAvatar::OnStart() {
    if (!settingsMenuAvatar)
        return FindEditProfile();
    ClearSelectedBorder();
    const int id = object().GetAbove<UISettings>()->currentAvatar;
    SetImage(FindFirst<MenuScene>()->AvatarOf(MenuScene::kOwnEntry, id), id);
}

void UIAvatar::SetImage(Sprite sprite, int id) {
    avatarImage->sprite = std::move(sprite);
    avatarID = id;
    if (const auto button = object().Get<Button>())
        button->name = "OnClick:" + std::to_string(id);
}

void UIAvatar::Select() {
    // `Select` can be called from outside before `OnStart` has found the screen.
    if (!uiEditProfile)
        FindEditProfile();
    uiEditProfile->currentSelectedAvatar = avatarID;
    selectedBorder->SetActive(true);
    uiEditProfile->SaveAvatar();
}

void UIAvatar::OnClick() {
    uiEditProfile->nameInputField->EndEdit();
    // The last avatar is cleared before `Select` overwrites `currentSelectedAvatar`.
    uiEditProfile->ClearLastAvatar();
    uiEditProfile->FocusOnAvatar(object());
    Select();
}
