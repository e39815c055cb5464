#pragma once

#include "Engine/Audio/Audio.h"

/// Plays through SDL2_mixer. Short sounds are decoded once and mixed; tunes are streamed, one at a time.
class MixerOutput : public AudioOutput {
public:
    /// Throws when there is no device.
    MixerOutput();
    ~MixerOutput() override;

    Voice Play(const Sound& sound, bool loop, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

    /// Holds every voice where it is. Harmless without a device.
    static void SetPaused(bool paused);

private:
    struct Implementation;
    std::unique_ptr<Implementation> self_;
};
