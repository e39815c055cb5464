#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

#include <map>

/// A flat figure of sprites on bones, on a canvas or in the world, playing named animations on one track.
class Skeleton : public Component {
public:
    static constexpr float kFramesPerSecond = 30;

    /// Adds a bone under `parent` that turns about `joint`, with `sprite` in `box` as seen from that joint.
    static Object& AddBone(Object& parent, std::string name, Vec2 joint, Sprite sprite = nullptr, const Box& box = {});

    float timeScale = 1;
    bool frozen = false;

    Skeleton& AddAnimation(const std::string& name, const Clip& clip);
    /// Starts it at time 0 and scale 1; `onComplete` is called at the end of every lap. An unknown name is logged.
    void SetAnimation(const std::string& name, bool loop, Action onComplete = {});
    /// Back to the rest pose.
    void ClearTrack();

    /// In the order that they were added.
    const std::vector<std::string>& AnimationNames() const { return names_; }
    const std::string& AnimationName() const { return current_; }
    float TrackTime() const { return player_.Time(); }
    void SetTrackTime(float seconds) { player_.Seek(seconds); }
    float Duration() const { return player_.Duration(); }

private:
    void OnAnimate() override;

    std::map<std::string, std::shared_ptr<const Clip>> animations_;
    std::vector<std::string> names_;
    std::string current_;
    Action onComplete_;
    ClipPlayer player_;
};
