/*
 * Uses the time scale as a switch: 0 holds the figure on a frame, and a click sets it to 1 until
 * the track reaches its duration. Clicks during play change nothing.
 */
#include "Game/Menu/Decorations/SpineAnimationController.h"

void SpineAnimationController::OnPlayButtonClick() {
    if (!std::exchange(isPlaying, true))
        spineButton->timeScale = 1;
}

void SpineAnimationController::OnUpdate() {
    if (previewMode)
        spineButton->SetTrackTime(currentFrame / Skeleton::kFramesPerSecond);
    if (!isPlaying || spineButton->TrackTime() < spineButton->Duration())
        return;
    isPlaying = false;
    if (isFinishAndFrameToStart)
        currentFrame = frameToStart;
    RestOn(isFinishAndFrameToStart ? frameToStart : 0);
    // Raised last, so a listener finds the figure at rest.
    action.Raise();
}

void SpineAnimationController::RestOn(float frame) {
    spineButton->SetAnimation(animationName, false);
    spineButton->SetTrackTime(frame / Skeleton::kFramesPerSecond);
    spineButton->timeScale = 0;
}
