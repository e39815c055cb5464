#pragma once

#include "Engine/Core/Log.h"
#include "Playtest/Playtest.h"

/// A player with a screen, a profile and perhaps a cloud, in a temporary folder. It watches the log.
class Scenario {
public:
    /// Neighbouring numbers differ in level, wealth, screen and cloud.
    explicit Scenario(int number);
    Scenario(const Scenario&) = delete;
    ~Scenario();

    /// Replaces the profile with one that is past the tutorial.
    void GiveProfile(int level, bool rich) const;
    Playtest& Launch();
    /// Ends the game without its quit hooks; the next launch is that much later.
    void End(double secondsAway);
    /// Taps through the menu until a level takes input or teaches a booster.
    void StartLevel();
    /// Throws if an error has been logged that contains none of `allowedErrors`.
    void CheckLog() const;

    /// The content of every file that the game reads, by its path below `folder`.
    std::map<std::string, std::string> SavedFiles() const;

    static constexpr const char* kProfile = "data/saveData.json";

    Files::Path folder;
    Playtest::Options options;
    std::optional<Playtest> game;
    /// At first the diagnostics that are logged as errors although nothing is wrong.
    std::vector<std::string> allowedErrors{"Locale : ", "All lightning strikes have completed", "Olumlu Ses "};

private:
    std::vector<std::string> errors_;
    Log::Sink previousSink_;
};

/// Throws `complaint` unless `holds`.
void Demand(bool holds, const std::string& complaint);
