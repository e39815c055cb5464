#pragma once

#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Menu/UI/UIAvatar.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

/// Changes the player's name and avatar. An avatar is saved when it is picked, the name when its editing ends.
class UIEditProfile : public Popup {
public:
    static constexpr int kColumns = 4;

    Template avatarPrefab;
    Ref<Object> contentTransform;
    Ref<ScrollView> scrollRect;
    Ref<TextInput> nameInputField;
    float scrollSpeed = 5; ///< List lengths a second.

    int currentSelectedAvatar = 0;

    void Initialize();
    void SetDefaultAvatar();
    void SetInitialFocus();
    void ClearLastAvatar();
    void FocusOnAvatar(const Object& targetItem);
    Task<> SmoothScroll(float targetPosition);
    void SaveAvatar();
    void SaveInputField();
    void ClampCaret(const std::string& text);
    void OnEditButtonClicked() { nameInputField->OnClick(); }
    void OnCloseButtonClicked();

private:
    void OnStart() override;
    Ref<UIAvatar> SelectedCell() const;

    Ref<MenuScene> menuScene;
    std::vector<Ref<UIAvatar>> avatars; ///< By avatar index.
    std::string currentName;
    TaskHandle currentScroll;
};
