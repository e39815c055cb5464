/*
 * Keeps an endless cycle going in which each step schedules the next: freeze, play once, clear the
 * track. Without a graphic it never starts.
 */
#include "Game/Menu/UI/UIPlayButton.h"

void UIPlayButton::OnStart() {
    if (graphic)
        PlayFirstAnimation();
}

void UIPlayButton::PlayFirstAnimation() {
    graphic->frozen = true;
    CallAfter(loopInterval, BIND(*this, PlayLoopAnimation));
}

void UIPlayButton::PlayLoopAnimation() {
    graphic->frozen = false;
    graphic->SetAnimation(loopAnimation, false, BIND(*this, Rest));
}

void UIPlayButton::Rest() {
    graphic->ClearTrack();
    CallAfter(loopInterval, BIND(*this, PlayFirstAnimation));
}
