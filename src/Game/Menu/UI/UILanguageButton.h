/*
 * Declares the grid cell that carries a language code and its mark, and reports to the popup it
 * sits in.
 */
#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

class UILanguage;

/// One flag of the language screen.
class UILanguageButton : public Component {
public:
    Ref<Image> languageImage;
    Ref<Text> languageText;
    Ref<Object> selectedBorder;

    // Compared exactly with the popup's current language to find the marked button.
    std::string languageCode;
    std::string languageName;
    int languageRow = 0; ///< From 1.

    void SetName(const std::string& name);
    void Select();
    void ClearSelectedBorder() { selectedBorder->SetActive(false); }
    void FindLanguage();
    void OnClickLanguageButton();

private:
    void OnStart() override;

    // Null until FindLanguage has run.
    Ref<UILanguage> uiLanguage;
};
