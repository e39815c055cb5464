// Sound. Without an `AudioOutput` among the services everything here still works, silently.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Storage/Files.h"

struct Sound {
    std::string name; ///< The last segment of its path.
    Files::Path file;
    float length = 0; ///< Seconds.
};
using AudioClip = std::shared_ptr<const Sound>;

/// "assets/Sounds/<path>.ogg". A missing or malformed file is logged and gives null.
AudioClip LoadAudioClip(const std::string& path);

/// The device. A voice is one playing of a sound; it is harmless to name one that has ended.
class AudioOutput {
public:
    using Voice = int;

    virtual ~AudioOutput() = default;
    virtual Voice Play(const Sound& sound, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// Plays one clip at a time, and stops when disabled.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    float Loudness() const { return mute ? 0 : Clamp01(volume); }

    std::optional<AudioOutput::Voice> voice_;
    double endsAt_ = 0;
    float sentLoudness_ = 0;
};
