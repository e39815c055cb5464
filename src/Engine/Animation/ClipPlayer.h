#pragma once

#include "Engine/Animation/Clip.h"

/// Plays one clip at a time, easing out of whatever pose the one before left. Shared by `Animator` and `Skeleton`.
class ClipPlayer {
public:
    /// Null plays nothing, which lets everything return to rest.
    void Play(std::shared_ptr<const Clip> clip, bool loop, float blendSeconds);
    /// Moves on, calls the cues passed and poses the objects. True if it passed the clip's end.
    bool Advance(float seconds);
    /// Poses the objects without calling any cue.
    void Seek(float seconds);

    float Time() const { return time_; } ///< Within the clip.
    float Duration() const { return clip_ ? clip_->duration : 0; }
    bool HasEnded() const { return ended_; } ///< At least once.

private:
    struct Joint {
        Ref<Object> object;
        Clip::Channel channel;
        Vec3 shown;
        Vec3 blendFrom;
        Vec3 restVector{0};
        Quat restRotation = kNoRotation;

        Vec3 Neutral() const { return Vec3(channel == Clip::Channel::Scale ? 1 : 0); }
        void Show(Vec3 value);
    };

    void Pose();

    std::shared_ptr<const Clip> clip_;
    std::vector<Joint> joints_;
    bool loop_ = false;
    bool ended_ = false;
    bool fresh_ = false;
    float time_ = 0;
    float blendSeconds_ = 0;
    float blended_ = 0;
};
