#pragma once

#include "Engine/Animation/Skeleton.h"

/// A button's figure that rests on a frame, plays to the end of its animation on a click, and then calls back.
class SpineAnimationController : public Component {
public:
    Ref<Skeleton> spineButton;
    std::string animationName = "playAnimation";
    float frameToStart = 20;
    float currentFrame = 0;
    bool previewMode = false; ///< Holds `currentFrame`.
    bool isFinishAndFrameToStart = false;
    Event<> action;

    void OnPlayButtonClick();

private:
    void OnStart() override { RestOn(frameToStart); }
    void OnUpdate() override;
    void RestOn(float frame);

    bool isPlaying = false;
};
