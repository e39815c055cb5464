/*
 * Restarts a single endless cycle on each enable; the index is kept, so it continues with the next
 * picture.
 */
#include "Game/Menu/Decorations/ImageLooper.h"

void ImageLooper::OnEnable() {
    StopRoutines();
    if (targetImage && !sprites.empty())
        StartRoutine(Cycle());
}

Task<> ImageLooper::Cycle() {
    for (;;) {
        targetImage->sprite = sprites[currentIndex];
        currentIndex = (currentIndex + 1) % sprites.size();
        co_await Wait(interval);
    }
}
