#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/AnimatedButton.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

/// Edits working copies of the profile's settings, and writes them back whichever way it is left.
class UISettings : public Popup {
public:
    Ref<Object> soundOff;
    Ref<Object> musicOff;
    Ref<Object> vibrationOff;
    Ref<Object> pianoOff;
    Ref<Image> soundImage;
    Ref<Image> musicImage;
    Ref<Image> vibrationImage;
    Ref<Image> pianoImage;
    Ref<Text> profileNameText;
    Ref<Image> flagImage; ///< May be empty.
    Ref<AnimatedButton> resetProgressButton;
    std::string contactPage;

    int currentAvatar = 0;

    void Initialize();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnVibrationButtonClick() { Toggle(currentVibration); }
    void OnPianoButtonClick() { Toggle(currentPiano); }
    void OnCloseButtonPressed() { SaveAndClose(); }
    void OnEditProfileButtonClick();
    void OnLocalizationButtonClick();
    void OnDeleteAccountButton();
    void OnRestoreButtonClick() { resetProgressButton->interactable = false; }
    void SaveAndClose();
    void Save();
    /// Tints a switch as off when `value` is set.
    static void SetColorImage(Image& image, bool value);

private:
    void OnEnable() override { Initialize(); }
    void OnStart() override;
    void OnQuit() override;
    void Toggle(int& value);
    void ShowSwitches();

    Ref<MenuScene> menuScene;
    int currentSound = 1;
    int currentMusic = 1;
    int currentVibration = 1;
    int currentPiano = 1;
    std::string currentLanguage;
    std::string currentName;
    std::string currentCounty;
    bool copied_ = false; ///< The working copies have been taken.
};
