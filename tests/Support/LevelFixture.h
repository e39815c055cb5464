#pragma once

#include "Game/Data/LevelData.h"
#include "Support/Fixtures.h"

class ObjectForMatch;

/// The whole game, taken straight into a level.
class LevelTest : public GameTest {
protected:
    /// Starts the game, with the `profile` changes, and waits until its data are ready.
    void Boot(const std::string& profile = "{}");
    /// Loads the play scene, with `level` in place of the listed one if it is given, and lets the pile settle.
    void EnterLevel(const std::optional<LevelDataItem>& level = std::nullopt, double settleSeconds = 2);
    /// A level from counts by kind; the kinds' categories are looked up.
    using Counts = std::vector<std::pair<std::string, int>>;
    static LevelDataItem Level(const Counts& goals, const Counts& board = {}, int duration = 100);

    /// Taps a free object of each kind in turn, `pause` seconds apart, and returns the last.
    Ref<ObjectForMatch> TapKinds(const std::vector<std::string>& kinds, double pause = 0.4);
    static std::vector<std::string> Bar();
    /// 0 for a kind that is no goal, or no longer.
    static int Goal(const std::string& kind);
    static bool ClockRuns();
    static float SecondsLeft();
};
