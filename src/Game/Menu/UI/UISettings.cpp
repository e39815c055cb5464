/*
 * Lets the player edit copies of the settings and writes them all back when the screen is left.
 * OnStart makes the copies, a toggle changes one and redraws the switches, and Save stores the
 * whole set. Sound and music are also applied as soon as they are tapped. Leaving for the profile
 * or language screen saves and closes first; a quit saves only while the copies are still the
 * latest state.
 */
#include "Game/Menu/UI/UISettings.h"

#include "Engine/Scene/World.h"
#include "Engine/Services/Device.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"

namespace {

constexpr Color kOffTint = Rgb(0x576BCE);

// A value of 0 means off: the mark appears and the image is tinted.
void ShowSwitch(int value, Object& offMark, Image& image) {
    offMark.SetActive(value == 0);
    UISettings::SetColorImage(image, value == 0);
}

} // namespace

// Has to run before OnStart, which reads the scene's language list.
void UISettings::Initialize() { menuScene = FindFirst<MenuScene>(); }

void UISettings::OnStart() {
    Popup::OnStart();
    const PlayerSettings& settings = Player::ins().Settings;
    currentAvatar = settings.Avatar;
    currentSound = settings.SoundValue;
    currentMusic = settings.MusicValue;
    currentVibration = settings.VibrationStatus;
    currentPiano = settings.PianoValue;
    currentName = settings.Name;
    currentCounty = settings.Country;
    currentLanguage = settings.Language;
    // From here on the copies are real; a quit before this point would store the members' initial
    // values over the player's settings.
    copied_ = true;

    ShowSwitches();
    profileNameText->SetText(currentName);
    const auto& languages = menuScene->languageList;
    const auto language = std::ranges::find(languages, currentLanguage, &LanguageType::languageCode);
    // A stored language that isn't listed shows the first language's flag. The flag image itself
    // is optional.
    if (flagImage)
        flagImage->sprite = (language == languages.end() ? languages.at(0) : *language).languageSprite;
}

// `value` is true for a switch that is off.
void UISettings::SetColorImage(Image& image, bool value) { image.color = value ? kOffTint : kWhite; }

void UISettings::ShowSwitches() {
    ShowSwitch(currentSound, *soundOff, *soundImage);
    ShowSwitch(currentMusic, *musicOff, *musicImage);
    ShowSwitch(currentVibration, *vibrationOff, *vibrationImage);
    ShowSwitch(currentPiano, *pianoOff, *pianoImage);
}

void UISettings::Toggle(int& value) {
    // Anything other than 1 turns into 1, so the result is always 0 or 1.
    value = value == 1 ? 0 : 1;
    ShowSwitches();
}

void UISettings::OnSoundButtonClick() {
    Toggle(currentSound);
    SoundManager::SetSoundEnabled(currentSound == 1);
}

void UISettings::OnMusicButtonClick() {
    Toggle(currentMusic);
    SoundManager::SetMusicEnabled(currentMusic == 1);
}

// Overwrites every setting copied in OnStart, so it must not run after another screen has changed
// one of them.
void UISettings::Save() {
    PlayerSettings& settings = Player::ins().Settings;
    settings.SetAvatar(currentAvatar);
    settings.SetSound(currentSound);
    settings.SetMusic(currentMusic);
    settings.SetVibration(currentVibration);
    settings.SetPiano(currentPiano);
    settings.SetLanguage(currentLanguage);
    settings.SetName(currentName);
    settings.SetCountry(currentCounty);
    SoundManager::SetSoundEnabled(currentSound == 1);
    SoundManager::SetMusicEnabled(currentMusic == 1);
}

// Sound and music have changed already, so their switches would show the wrong state at the next launch.
void UISettings::OnQuit() {
    // Once the popup is closing, the profile or language screen may have stored newer values,
    // which the old copies would undo.
    if (copied_ && !IsClosing())
        Save();
}

void UISettings::SaveAndClose() {
    Save();
    Close();
}

void UISettings::OnEditProfileButtonClick() {
    if (IsClosing())
        return;
    // Saving comes before the editor opens; the other way round, the old name and avatar could
    // replace the new ones.
    SaveAndClose();
    menuScene->OnEditProfilePressed();
}

void UISettings::OnLocalizationButtonClick() {
    if (IsClosing())
        return;
    // Same order here, for the sake of the language.
    SaveAndClose();
    menuScene->OnLanguageButtonPressed();
}

void UISettings::OnDeleteAccountButton() { Services::Get<Device>().OpenWebPage(contactPage); }
