#pragma once

#include "Engine/Core/Ref.h"

class ObjectForMatch;

/// What must hold in every frame of the game, whatever the player does.
class Invariants {
public:
    /// Call it once a frame; it throws with what is broken.
    void Check();

private:
    /// Fails when its condition has held without a break for too long.
    struct Patience {
        double limit;
        const char* complaint;
        double waited = 0;

        void Observe(bool stillSo, double seconds);
    };

    void CheckForDeadEnds(double seconds);
    void CheckBar();
    static void CheckField();

    Ref<ObjectForMatch> firstMarked_;
    Patience merge_{5, "A run has not merged"};
    Patience input_{30, "The level is stuck with input off and no popup"};
    Patience way_{30, "There is nothing left to press"};
    Patience play_{40, "The menu's play button has not come back"};
    Patience clock_{60, "The clock stands still while the level is played"};
    Patience goals_{20, "Too few objects are left to meet a goal"};
    Patience win_{10, "The level is won but no popup says so"};
};
