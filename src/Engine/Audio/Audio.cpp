/*
 * Loads Ogg Vorbis sounds by path and plays them through the registered `AudioOutput`, if there is
 * one. A source works out when its clip ends from the real clock and the clip's length, not from
 * the device, so `IsPlaying` answers the same without an output. Volume and mute changes reach the
 * device in the late update.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Core/Clock.h"
#include "Engine/Services/Services.h"
#include "Engine/Storage/Assets.h"

#include <vorbis/vorbisfile.h>

#include <limits>
#include <map>

namespace {

AudioClip ReadClip(const std::string& path) {
    const std::string name = "Sounds/" + path + ".ogg";
    const auto file = Assets::Locate(name);
    OggVorbis_File stream;
    if (!file || ov_fopen(file->c_str(), &stream) != 0) {
        Log::Error("The sound {} is missing or unreadable", name);
        return nullptr;
    }
    const auto length = float(ov_time_total(&stream, -1));
    ov_clear(&stream);
    return std::make_shared<Sound>(file->stem().string(), *file, length);
}

} // namespace

AudioClip LoadAudioClip(const std::string& path) {
    auto& clip = PerRun<std::map<std::string, AudioClip>>()[path];
    // A failed load leaves null in the map, so the next request reads the file and logs again.
    if (!clip)
        clip = ReadClip(path);
    return clip;
}

void AudioSource::Play() {
    // Comes before the checks, so a source that has lost its clip still gives up its old voice.
    Stop();
    if (!clip || !object().IsActive())
        return;
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Clock::RealNow() + clip->length;
    sentLoudness_ = Loudness();
    if (Services::Has<AudioOutput>())
        voice_ = Services::Get<AudioOutput>().Play(*clip, loop, sentLoudness_);
}

void AudioSource::Stop() {
    endsAt_ = 0;
    if (const auto voice = std::exchange(voice_, std::nullopt))
        Services::Get<AudioOutput>().Stop(*voice);
}

bool AudioSource::IsPlaying() const { return Clock::RealNow() < endsAt_; }

void AudioSource::OnLateUpdate() {
    if (voice_ && std::exchange(sentLoudness_, Loudness()) != Loudness())
        Services::Get<AudioOutput>().SetVolume(*voice_, sentLoudness_);
}
