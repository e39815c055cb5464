#pragma once

#include "Engine/Application.h"
#include "Engine/Scene/World.h"
#include "Game/Tessaline/Game/Common/GameConfiguration.h"
#include "Playtest/Playtest.h"

#include <gmock/gmock.h>
#include <nlohmann/json_fwd.hpp>

struct Bitmap;

/// Whether two pictures of a size are the same but for rounding: a level apart at most, at under a thousandth of
/// their pixels.
testing::AssertionResult SameButForRounding(const Bitmap& one, const Bitmap& other);
/// How many pixels of two pictures of a size differ at all.
int PixelsApart(const Bitmap& one, const Bitmap& other);

/// Gives a test a folder of its own and watches the log: an error that it did not expect fails it.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    /// The test fails unless an error containing `text` is logged.
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    /// Errors containing `text` may or may not be logged.
    void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
    /// How many lines so far, of any level, contain `text`.
    int Logged(const std::string& text) const;

    /// In the data folder. A missing file reads as empty.
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& content) const;
    /// From now on every step on the disk of a file of that name, in any folder, fails as a disk error would,
    /// until `Files::WatchSteps({})`.
    static void FailStepsOn(const std::string& fileName);

    Files::Path folder;
    /// For the next start. The date is virtual, and the data folder is inside `folder`.
    Playtest::Options options;

private:
    std::vector<std::pair<LogLevel, std::string>> log_;
    std::vector<std::string> expectedErrors_;
    std::vector<std::string> allowedErrors_;
    Log::Sink previousSink_;
};

/// A running engine with nothing in it.
class EngineTest : public SandboxTest {
protected:
    EngineTest() { Restart(); }

    void Restart();
    void Frames(int count = 1);
    void Seconds(double seconds) { Frames(int(std::lround(seconds / Playtest::kFrameTime))); }
    /// At a point of the canvas.
    void Tap(Vec2 point);
    static Vec2 OnScreen(Vec2 canvasPoint);

    std::optional<Application> application;
};

/// The whole game.
class GameTest : public SandboxTest {
protected:
    /// Saves a profile that is past its first run and the tutorial, with the JSON `changes` merged in.
    void GivenProfile(const std::string& changes = "{}") const;
    /// What the game reads at start from "game_configuration.json".
    GameConfiguration Configuration() const;

    void Start() { game.emplace(options); }
    /// Ends the game without its quit hooks, and moves the next start's date on to `secondsAway` from now.
    void Kill(double secondsAway = 0);

    /// Runs playtest commands, one a line, and returns the last answer. A failed one throws.
    nlohmann::ordered_json Do(const std::string& commands);
    /// `Do` without the need for Json.h.
    void Play(const std::string& commands);
    static bool Shows(const std::string& text);

    std::optional<Playtest> game;
};
