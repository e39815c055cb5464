#pragma once

#include "Engine/Animation/Skeleton.h"

/// Plays the play button's animation now and then.
class UIPlayButton : public Component {
public:
    Ref<Skeleton> graphic;
    std::string loopAnimation;
    float loopInterval = 30; ///< Seconds between two plays of the loop.

    void PlayFirstAnimation();
    void PlayLoopAnimation();

private:
    void OnStart() override;
    void Rest();
};
