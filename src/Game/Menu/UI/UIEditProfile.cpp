/*
 * Builds the grid of avatars and writes the player's choices to the settings. OnStart copies the
 * stored avatar and name, fills the name field, then creates one cell per sprite, so a cell's
 * position in `avatars` is also the avatar's index. `currentSelectedAvatar` links the rest:
 * selecting, clearing, focusing and saving go by that index. Closing ends the name edit first and
 * then opens the settings screen.
 */
#include "Game/Menu/UI/UIEditProfile.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Locale.h"
#include "Game/Profile/Player.h"

void UIEditProfile::OnStart() {
    Popup::OnStart();
    menuScene = FindFirst<MenuScene>();
    currentSelectedAvatar = Player::ins().Settings.Avatar;
    currentName = Player::ins().Settings.Name;
    // The field is filled before the handlers are attached, so this first text reaches neither of
    // them.
    nameInputField->SetText(currentName);
    nameInputField->onEndEdit.Subscribe(*this, [this](const std::string&) { SaveInputField(); });
    nameInputField->onValueChanged.Subscribe(*this, [this](const std::string& text) { ClampCaret(text); });
    Initialize();
}

void UIEditProfile::Initialize() {
    const auto& sprites = menuScene->spriteCharacterAvatarList;
    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Ref<UIAvatar> cell = avatars.emplace_back(Instantiate(avatarPrefab, contentTransform).Get<UIAvatar>());
        cell->SetImage(sprites[i], i);
        // Rows count from 1: with four columns, cells 0 to 3 are in row 1 and cell 4 starts row 2.
        cell->avatarRow = i / kColumns + 1;
    }
    SetDefaultAvatar();
    // The cell is looked up when the delay ends, so a pick made in the meantime is the one
    // scrolled to.
    CallAfter(0.75f, [this] { SetInitialFocus(); });
}

// Null when the stored index has no cell, such as -1 or one past the last sprite; callers test for
// it.
Ref<UIAvatar> UIEditProfile::SelectedCell() const {
    const bool known = currentSelectedAvatar >= 0 && currentSelectedAvatar < std::ssize(avatars);
    return known ? avatars[currentSelectedAvatar] : nullptr;
}

void UIEditProfile::SetDefaultAvatar() {
    if (const auto cell = SelectedCell())
        cell->Select();
}

void UIEditProfile::SetInitialFocus() {
    if (const auto cell = SelectedCell())
        FocusOnAvatar(cell->object());
}

// Finds the cell by `currentSelectedAvatar`, so it has to run before a new index is written there,
// or the old border stays.
void UIEditProfile::ClearLastAvatar() {
    if (const auto cell = SelectedCell())
        cell->ClearSelectedBorder();
}

void UIEditProfile::FocusOnAvatar(const Object& targetItem) {
    // A list that fits its view has nothing to scroll, and its zero offset would be a divisor
    // below.
    if (scrollRect->MaxOffset() <= 0)
        return;
    // Position 1 is the top of the list. A cell 900 down in a view 600 high has `toCentre` 600;
    // with a maximum offset of 1200 that gives 1.01 - 0.5 = 0.51. Cells in the upper half view
    // come out negative and clamp to the top.
    const float toCentre = std::abs(targetItem.AnchoredPosition().y) - scrollRect->object().Size().y / 2;
    // Two scrolls running at once would pull the list towards different targets.
    currentScroll.Stop();
    currentScroll = StartRoutine(SmoothScroll(Clamp01(1.01f - Clamp01(toCentre / scrollRect->MaxOffset()))));
}

Task<> UIEditProfile::SmoothScroll(float targetPosition) {
    while (std::abs(scrollRect->NormalizedPosition() - targetPosition) > 0.001f) {
        scrollRect->SetNormalizedPosition(
            MoveTowards(scrollRect->NormalizedPosition(), targetPosition, scrollSpeed * Clock::Delta()));
        co_await NextFrame();
    }
    // The loop ends within 0.001 of the target; this covers the rest.
    scrollRect->SetNormalizedPosition(targetPosition);
}

void UIEditProfile::SaveAvatar() { Player::ins().Settings.SetAvatar(currentSelectedAvatar); }

void UIEditProfile::SaveInputField() {
    currentName = nameInputField->GetText();
    Player::ins().Settings.SetName(currentName);
}

void UIEditProfile::ClampCaret(const std::string& text) {
    // The caret counts graphemes, not bytes: if it stood at 5 and the text now has 3, it moves to
    // 3.
    nameInputField->caretPosition = std::min(nameInputField->caretPosition, Locale::SplitGraphemes(text).size());
}

void UIEditProfile::OnCloseButtonClicked() {
    // A second tap during the closing would open the settings screen twice.
    if (IsClosing())
        return;
    // The settings screen copies the name when it opens, and would write the old one back.
    nameInputField->EndEdit();
    Close();
    menuScene->OnSettingsButtonPressed();
}
