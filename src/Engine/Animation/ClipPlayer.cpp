/*
 * Plays a clip by keeping a joint for each pair of object and channel that its clips have touched.
 * Play sets up the joints and the blend, Advance moves time and calls cues, and both, like Seek,
 * pose through Pose. Joints outlive their clip, which is how an object that the next clip leaves
 * alone eases back to rest.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

void ClipPlayer::Joint::Show(Vec3 value) {
    // An unchanged value is not written, so that tweens may move an object that its clip leaves at rest.
    if (!object || value == shown)
        return;
    // Rest is taken anew whenever the joint leaves neutral, so what moved the object in between is
    // kept. From rest at x = 5 an offset of 2 shows 7, and neutral brings back 5.
    if (shown == Neutral()) {
        restVector = channel == Clip::Channel::Scale ? object->LocalScale() : object->LocalPosition();
        restRotation = object->LocalRotation();
    }
    shown = value;
    switch (channel) {
    case Clip::Channel::Position: object->SetLocalPosition(restVector + value); break;
    case Clip::Channel::Rotation: object->SetLocalRotation(restRotation * Euler(value)); break;
    case Clip::Channel::Scale: object->SetLocalScale(restVector * value); break;
    }
}

void ClipPlayer::Play(std::shared_ptr<const Clip> clip, bool loop, float blendSeconds) {
    clip_ = std::move(clip);
    loop_ = loop;
    ended_ = false;
    fresh_ = true;
    time_ = blended_ = 0;
    blendSeconds_ = blendSeconds;
    for (const Clip::Curve& curve : clip_ ? std::span(clip_->curves) : std::span<const Clip::Curve>()) {
        const auto same = [&](const Joint& joint) {
            return joint.object == curve.object && joint.channel == curve.channel;
        };
        // Several curves may share one joint; Pose combines them.
        if (std::ranges::none_of(joints_, same)) {
            Joint& joint = joints_.emplace_back(curve.object, curve.channel, Vec3(0), Vec3(0));
            joint.shown = joint.Neutral();
        }
    }
    for (Joint& joint : joints_) {
        joint.blendFrom = joint.shown;
        // A spin must not unwind all its turns on the way back.
        if (joint.channel == Clip::Channel::Rotation)
            joint.blendFrom -= 360.f * glm::round(joint.shown / 360.f);
    }
    Pose();
}

bool ClipPlayer::Advance(float seconds) {
    // Keeps the clip and its cues alive if a cue plays another one.
    const auto clip = clip_;
    // Starting from -1 lets the first advance call a cue at time 0.
    const float from = std::exchange(fresh_, false) ? -1 : time_;
    const float to = time_ + seconds;
    const bool wraps = loop_ && Duration() > 0;
    // True once for a clip played once, and at the end of each lap for a loop.
    const bool passedEnd = to >= Duration() && (wraps || !ended_);
    // Tested before blended_ grows, so that the step which completes the blend is still posed.
    const bool changes = passedEnd || !ended_ || wraps || blended_ < blendSeconds_;
    ended_ |= passedEnd;
    time_ = wraps ? std::fmod(to, Duration()) : std::min(to, Duration());
    blended_ += seconds;
    if (changes)
        Pose();

    if (clip)
        for (const Clip::Cue& cue : clip->cues)
            if ((cue.time > from && cue.time <= to) || (wraps && cue.time <= to - clip->duration))
                cue.action();
    return passedEnd;
}

void ClipPlayer::Seek(float seconds) {
    time_ = std::clamp(seconds, 0.f, Duration());
    ended_ = time_ >= Duration();
    blended_ = blendSeconds_;
    Pose();
}

void ClipPlayer::Pose() {
    // A blend of 0 seconds gives full weight without dividing by it.
    const float weight = blended_ < blendSeconds_ ? blended_ / blendSeconds_ : 1;
    for (Joint& joint : joints_) {
        Vec3 value = joint.Neutral();
        if (clip_)
            for (const Clip::Curve& curve : clip_->curves)
                if (curve.channel == joint.channel && curve.object == joint.object)
                    value = joint.channel == Clip::Channel::Scale ? value * curve.sample(time_)
                                                                  : value + curve.sample(time_);
        joint.Show(weight == 1 ? value : Lerp(joint.blendFrom, value, weight));
    }
    if (clip_)
        for (const Clip::Driver& driver : clip_->drivers)
            if (driver.owner.Alive())
                driver.apply(time_);
}
