/*
 * Sums the seconds of consecutive quiet frames and compares against its last answer, so a change
 * is returned for one frame.
 */
#include "Engine/Render/RestWatch.h"

#include "Engine/Physics/Physics.h"

RestWatch::Change RestWatch::Frame(double seconds, Renderer::Frame frame) {
    const bool still = !frame.wholeField && Physics::Asleep();
    quiet_ = still ? quiet_ + seconds : 0;
    const bool atRest = quiet_ >= kQuietSeconds;
    if (std::exchange(atRest_, atRest) == atRest)
        return Change::None;
    return atRest ? Change::Rested : Change::Moved;
}
