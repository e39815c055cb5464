#pragma once

#include "Engine/Scene/Component.h"

/// A developer's view of the profile: change the fields, then call `SaveChanges`.
class SaveTest : public Component {
public:
    int level = 0;
    int coin = 0;
    int live = 0;
    int weeklyScore = 0;
    int magnetToken = 0;
    int undoToken = 0;
    int shuffleToken = 0;
    int freezeTimeToken = 0;
    int burrowToken = 0;
    int currentAvatar = 0;
    int currentSound = 0;
    int currentMusic = 0;
    int currentVibration = 0;
    int eventRecentCollectedItem = 0;

    // Shown, but never written back.
    int star = 0;
    int superLightningToken = 0;
    int extraTimeToken = 0;
    int laserToken = 0;

    void GetData();
    void SaveChanges();
    static void RemoveLife();

private:
    void OnEnable() override;
    /// Calls `visit(own, saved)` for each field that is written back.
    void ForEachEditable(void (*visit)(int& own, int& saved));
};
