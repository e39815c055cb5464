/*
 * Connects a flag to the language popup above it: a tap moves the mark, switches the language and
 * stores the choice through the popup.
 */
#include "Game/Menu/UI/UILanguageButton.h"

#include "Game/Menu/UI/UILanguage.h"
#include "Game/Profile/Player.h"

void UILanguageButton::OnStart() {
    FindLanguage();
    ClearSelectedBorder();
}

void UILanguageButton::FindLanguage() { uiLanguage = object().GetAbove<UILanguage>(); }

void UILanguageButton::SetName(const std::string& name) {
    languageName = name;
    languageText->SetText(name);
}

void UILanguageButton::Select() {
    // Select can be called before OnStart has looked the popup up.
    if (!uiLanguage)
        FindLanguage();
    uiLanguage->currentLanguage = languageCode;
    selectedBorder->SetActive(true);
    uiLanguage->SaveLanguage();
}

void UILanguageButton::OnClickLanguageButton() {
    // Has to come first: the old button is found by `currentLanguage`, which Select overwrites.
    uiLanguage->ClearLastLanguageButton();
    Localization::SetLanguage(languageCode);
    Player::Save(true, false);
    Select();
}
