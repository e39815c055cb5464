/*
 * Plays sounds through SDL_mixer by two routes: one longer than the limit is streamed as the
 * single tune, a shorter one is decoded, cached by file and mixed on a free channel. Both take
 * voice numbers from one counter, so a number names one playback. SetVolume and Stop look the
 * number up to find the tune or the channel, and do nothing when its place has gone to a newer
 * voice.
 */
#include "Desktop/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr float kLongestEffect = 10;
// Cannot be mistaken for a real voice, since those count up from 1.
constexpr AudioOutput::Voice kNoVoice = -1;

template <auto Free> struct Freeing {
    void operator()(auto* resource) const { Free(resource); }
};

struct OpenDevice {
    OpenDevice() {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0)
            throw std::runtime_error(SDL_GetError());
        Mix_AllocateChannels(kChannels);
    }
    OpenDevice(const OpenDevice&) = delete;
    ~OpenDevice() {
        Mix_CloseAudio();
        Mix_Quit();
        // SDL_mixer starts SDL's audio itself when it opens the device, but does not stop it on
        // closing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// Scales 0 to 1 onto SDL_mixer's 0 to 128: 0.5 becomes 64.
int MixerVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

AudioOutput::Voice Unplayable(const Sound& sound) {
    Log::Error("Cannot play {}: {}", sound.file.string(), SDL_GetError());
    return kNoVoice;
}

} // namespace

struct MixerOutput::Implementation {
    Voice Stream(const Sound& sound, int loops, int volume) {
        // Freeing the previous tune also halts it, so it ends here even if the new file fails to
        // load.
        tune.reset(Mix_LoadMUS(sound.file.c_str()));
        Mix_VolumeMusic(volume);
        return tune && Mix_PlayMusic(tune.get(), loops) == 0 ? tuneVoice = ++lastVoice : Unplayable(sound);
    }

    Voice Mix(const Sound& sound, int loops, int volume) {
        auto& effect = effects[sound.file];
        // A failed load leaves the entry empty, so the next play of that file tries again.
        if (!effect)
            effect.reset(Mix_LoadWAV(sound.file.c_str()));
        if (!effect)
            return Unplayable(sound);
        // With every channel busy the sound is dropped without a log entry; no playing voice is
        // cut off for it.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            return kNoVoice;
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, effect.get(), loops);
        return channelVoices.at(channel) = ++lastVoice;
    }

    /// Nothing once the channel has gone to another voice.
    std::optional<int> ChannelOf(Voice voice) const {
        // The position in the array is the channel's number.
        const auto found = std::ranges::find(channelVoices, voice);
        return found == channelVoices.end() ? std::nullopt : std::optional(int(found - channelVoices.begin()));
    }

    // Declared first so that it is destroyed last: effects and tune must be freed while the mixer
    // is open.
    OpenDevice device;
    std::map<Files::Path, std::unique_ptr<Mix_Chunk, Freeing<Mix_FreeChunk>>> effects;
    std::unique_ptr<Mix_Music, Freeing<Mix_FreeMusic>> tune;
    std::array<Voice, kChannels> channelVoices{};
    Voice tuneVoice = 0;
    Voice lastVoice = 0;
};

MixerOutput::MixerOutput() : self_(std::make_unique<Implementation>()) {}

MixerOutput::~MixerOutput() = default;

AudioOutput::Voice MixerOutput::Play(const Sound& sound, bool loop, float volume) {
    // SDL_mixer repeats without end for -1 and plays once for 0.
    const int loops = loop ? -1 : 0;
    return sound.length > kLongestEffect ? self_->Stream(sound, loops, MixerVolume(volume))
                                         : self_->Mix(sound, loops, MixerVolume(volume));
}

void MixerOutput::SetVolume(Voice voice, float volume) {
    if (voice == self_->tuneVoice)
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const auto channel = self_->ChannelOf(voice))
        Mix_Volume(*channel, MixerVolume(volume));
}

void MixerOutput::Stop(Voice voice) {
    if (voice == self_->tuneVoice)
        self_->tune.reset();
    else if (const auto channel = self_->ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

void MixerOutput::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}
