/*
 * One instance outlives the scenes and maps scene names to a clip and volume. Both the start and
 * each scene load go through `UpdateMusic`, which starts a fade only if the wanted clip changes.
 */
#include "Game/Tessaline/Core/BackgroundMusic.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/StoredSettings.h"

void BackgroundMusic::OnCreate() {
    if (instance)
        return object().Destroy();
    instance = this;
    object().KeepAcrossScenes();
    audioSource = object().Get<AudioSource>();
    Scenes::OnLoaded.Subscribe(*this, [this](const std::string& scene) { UpdateMusic(scene); });
    // `at` throws if fewer than three clips are set. Both level scenes share the third, so going
    // from one to the other leaves the tune running.
    sceneMusicMap = {{"HomeScene", {sceneMusicClips.at(0), 0.2f}},
                     {"MenuScene", {sceneMusicClips.at(1), 1}},
                     {"GameScene", {sceneMusicClips.at(2), 0.1f}},
                     {"GameSceneTutorial", {sceneMusicClips.at(2), 0.1f}}};
}

void BackgroundMusic::OnStart() {
    audioSource->mute = StoredSettings::GetInt("music_enabled", 1) != 1;
    UpdateMusic(Scenes::Current());
}

void BackgroundMusic::UpdateMusic(const std::string& sceneName) {
    const auto entry = sceneMusicMap.find(sceneName);
    if (entry == sceneMusicMap.end() || std::exchange(wanted_, entry->second.clip) == entry->second.clip)
        return;
    // Two fades on one source would fight, and the earlier scene's tune could win.
    StopRoutines();
    StartRoutine(FadeTo(entry->second));
}

Task<> BackgroundMusic::FadeTo(SceneMusicData music) {
    AudioSource& source = *audioSource;
    // Steps are a share of the starting volume, so the fade lasts `fadeDuration` from any level:
    // from 0.2, half a second takes off 0.2 * 0.5 / 1.5, about 0.067.
    for (const float start = source.volume; source.volume > 0; co_await NextFrame())
        source.volume -= start * Clock::Delta() / fadeDuration;
    source.clip = music.clip;
    source.Play();
    for (; source.volume < music.volume; co_await NextFrame())
        source.volume += music.volume * Clock::Delta() / fadeDuration;
    // The last step can overshoot, so the exact volume is set.
    source.volume = music.volume;
}
