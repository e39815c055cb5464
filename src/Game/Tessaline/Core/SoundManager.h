#pragma once

#include "Engine/Audio/Audio.h"

#include <map>

namespace Tessaline::Core {

/// Plays named effects through the `ObjectPool` on its object, and switches sound and music.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    std::vector<AudioClip> sounds;

    /// A repeat of the clip played last within 0.1 s is dropped.
    void PlaySound(const std::string& soundName, bool loop = false, float volume = 1);
    void PlaySound(const AudioClip& clip, bool loop = false, float volume = 1);

    static void SetSoundEnabled(bool soundEnabled);
    static void SetMusicEnabled(bool musicEnabled);
    static void ToggleSound();
    static void ToggleMusic();
    void AddSounds(const std::vector<AudioClip>& clips);
    void RemoveSounds(const std::vector<AudioClip>& clips);

private:
    void OnCreate() override;

    std::map<std::string, AudioClip> nameToSound;
    AudioClip lastPlayedClip;
    double lastPlayTime = 0;
};

/// A pooled player, beside an `AudioSource`.
class SoundFx : public Component {
public:
    void Play(const AudioClip& clip, bool loop, float volume);

private:
    void DisableSoundFx();
};

/// Lets a scene bind a named effect to an event.
struct PlaySound : Component {
    static void Play(const std::string& soundName) { SoundManager::instance->PlaySound(soundName); }
};

} // namespace Tessaline::Core

using Tessaline::Core::SoundFx;
using Tessaline::Core::SoundManager;
