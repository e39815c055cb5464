#pragma once

#include "Engine/Ui/ScrollView.h"
#include "Game/Menu/UI/UILanguageButton.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

/// Offers the menu's languages as a grid of flags; a tap switches the game's language at once.
class UILanguage : public Popup {
public:
    static constexpr int kColumns = 4;

    Template languagePrefab;
    Ref<Object> contentTransform;
    Ref<ScrollView> scrollRect;

    std::string currentLanguage;

    void Initialize();
    void SetDefaultLanguage();
    void ClearLastLanguageButton();
    void SaveLanguage();
    void OnCloseButtonPressed();

private:
    void OnStart() override;
    Ref<UILanguageButton> CurrentButton() const;

    Ref<MenuScene> menuScene;
    std::vector<Ref<UILanguageButton>> languageButtons;
};
