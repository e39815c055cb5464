/*
 * Fills the grid with one button per language of the menu scene and marks the one in use.
 * `currentLanguage` is the shared state: a button writes its code there when selected, and the
 * popup finds the marked button by comparing codes.
 */
#include "Game/Menu/UI/UILanguage.h"

#include "Engine/Scene/World.h"
#include "Engine/Text/Locale.h"
#include "Engine/Ui/Button.h"
#include "Game/Profile/Player.h"

void UILanguage::OnStart() {
    Popup::OnStart();
    Initialize();
}

void UILanguage::Initialize() {
    menuScene = FindFirst<MenuScene>();
    currentLanguage = Player::ins().Settings.Language;
    for (const LanguageType& language : menuScene->languageList) {
        const auto button = Instantiate(languagePrefab, contentTransform).Get<UILanguageButton>();
        button->languageImage->sprite = language.languageSprite;
        button->SetName(language.languageName);
        // Counted before the button is added: the fourth sees 3 and gets row 1, the fifth sees 4
        // and gets row 2.
        button->languageRow = int(languageButtons.size()) / kColumns + 1;
        button->languageCode = language.languageCode;
        button->object().Get<Button>()->name += ":" + language.languageCode;
        languageButtons.push_back(button);
    }
    // A button clears its border in its own OnStart, so a selection made before that would lose
    // its mark.
    CallAfter(0.1f, [this] { SetDefaultLanguage(); });
}

// Null when no listed code equals the current one exactly, case included.
Ref<UILanguageButton> UILanguage::CurrentButton() const {
    for (const auto& button : languageButtons)
        if (button->languageCode == currentLanguage)
            return button;
    return {};
}

void UILanguage::SetDefaultLanguage() {
    if (const auto button = CurrentButton())
        button->Select();
}

void UILanguage::ClearLastLanguageButton() {
    if (const auto button = CurrentButton())
        button->ClearSelectedBorder();
}

// English rules turn "i" into a plain "I"; Turkish ones would give a dotted capital and a
// different code.
void UILanguage::SaveLanguage() { Player::ins().Settings.SetLanguage(Locale::Upper(currentLanguage, "en")); }

void UILanguage::OnCloseButtonPressed() {
    if (IsClosing())
        return;
    Close();
    menuScene->OnSettingsButtonPressed();
}
