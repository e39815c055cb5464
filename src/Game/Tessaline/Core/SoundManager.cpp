/*
 * Finds a clip by name, filters it by the sound setting and a repeat check, then plays it on an
 * object taken from the pool. That object's `SoundFx` returns it to the pool on a timer. The
 * switches are static and work on stored settings, so they need no instance.
 */
#include "Game/Tessaline/Core/SoundManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Tessaline/Core/BackgroundMusic.h"
#include "Game/Tessaline/Core/ObjectPool.h"

namespace {
constexpr double minDelayBetweenSameClip = 0.1;
}

void SoundManager::OnCreate() {
    if (instance)
        return object().Destroy();
    instance = this;
    object().KeepAcrossScenes();
    AddSounds(sounds);
}

void SoundManager::PlaySound(const std::string& soundName, bool loop, float volume) {
    if (const auto found = nameToSound.find(soundName); found != nameToSound.end())
        PlaySound(found->second, loop, volume);
    else
        Log::Error("Gerekli Ses Yok :{}", soundName);
}

void SoundManager::PlaySound(const AudioClip& clip, bool loop, float volume) {
    // Read at each call, so switching sound off stops new effects but not those already playing.
    // `KestraneManager` seeds the key with 1 if it has no value.
    if (!clip || StoredSettings::GetInt("sound_enabled") != 1)
        return;
    // Only the last clip is compared, so A, B, A in quick succession all play. A dropped repeat
    // doesn't move `lastPlayTime`: after a play at 5.00 s, one at 5.05 is dropped and one at 5.11
    // plays.
    if (clip == lastPlayedClip && Clock::Now() - lastPlayTime < minDelayBetweenSameClip)
        return;
    lastPlayedClip = clip;
    lastPlayTime = Clock::Now();
    object().Get<ObjectPool>()->GetObject().Get<SoundFx>()->Play(clip, loop, volume);
}

void SoundManager::SetSoundEnabled(bool soundEnabled) { StoredSettings::SetInt("sound_enabled", soundEnabled ? 1 : 0); }

void SoundManager::SetMusicEnabled(bool musicEnabled) {
    StoredSettings::SetInt("music_enabled", musicEnabled ? 1 : 0);
    // Muting leaves the source and any running fade going, so the right tune is heard when music
    // is switched back on.
    if (BackgroundMusic::instance)
        BackgroundMusic::instance->audioSource->mute = !musicEnabled;
}

void SoundManager::ToggleSound() { SetSoundEnabled(StoredSettings::GetInt("sound_enabled") != 1); }

void SoundManager::ToggleMusic() { SetMusicEnabled(StoredSettings::GetInt("music_enabled") != 1); }

// The clip's own name is the key; a later clip of the same name replaces the earlier one.
void SoundManager::AddSounds(const std::vector<AudioClip>& clips) {
    for (const AudioClip& clip : clips)
        if (clip)
            nameToSound[clip->name] = clip;
}

void SoundManager::RemoveSounds(const std::vector<AudioClip>& clips) {
    for (const AudioClip& clip : clips)
        if (clip)
            nameToSound.erase(clip->name);
}

void SoundFx::Play(const AudioClip& clip, bool loop, float volume) {
    if (!clip)
        return;
    AudioSource& source = *object().Get<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.volume = volume;
    source.Play();
    CallAfter(clip->length + 0.1f, [this] { DisableSoundFx(); });
}

void SoundFx::DisableSoundFx() {
    object().Get<PooledObject>()->pool->ReturnObject(object());
    object().Get<AudioSource>()->volume = 1;
}
