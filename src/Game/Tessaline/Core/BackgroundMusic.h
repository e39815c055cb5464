#pragma once

#include "Engine/Audio/Audio.h"

#include <map>

namespace Tessaline::Core {

/// A tune and its volume.
struct SceneMusicData {
    AudioClip clip;
    float volume = 1;
};

/// Fades from tune to tune as scenes load.
class BackgroundMusic : public Component {
public:
    static inline Ref<BackgroundMusic> instance;

    Ref<AudioSource> audioSource;
    float fadeDuration = 1.5f;              ///< Seconds.
    std::vector<AudioClip> sceneMusicClips; ///< Home, menu, level.

    void UpdateMusic(const std::string& sceneName);

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> FadeTo(SceneMusicData music);

    std::map<std::string, SceneMusicData> sceneMusicMap;
    AudioClip wanted_;
};

} // namespace Tessaline::Core

using Tessaline::Core::BackgroundMusic;
