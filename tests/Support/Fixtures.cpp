/*
 * Implements the fixtures that run an engine or the whole game inside a temporary folder and judge
 * the log at the end. `SandboxTest` fills in `options`, which `EngineTest` and `GameTest` pass on
 * at each start, so a test can change them or write files in between. Log lines gather in `log_`
 * from construction until the destructor compares them with the expected and allowed errors.
 * Scripts go through `GameTest::Do`, which turns a failed command into an exception.
 */
#include "Support/Fixtures.h"

#include "Desktop/Folders.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Storage/Json.h"
#include "Engine/Ui/Canvas.h"
#include "Playtest/Commands.h"
#include "Playtest/Observe.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace {

bool Contains(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

// Set before anything asks, so that the tests do not depend on the language of whoever runs them.
[[maybe_unused]] const int kLocaleFixed = setenv("LC_ALL", "en_US.UTF-8", 1);

} // namespace

SandboxTest::SandboxTest() {
    // `mkdtemp` replaces the six X's in place, so the pattern has to be a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "velloro-test-XXXXXX";
    folder = mkdtemp(pattern.data());
    options.application.dataFolder = folder / "data";
    options.services.storeFolder = folder / "store";
    options.application.assetFolder = AssetFolder();
    // A fixed date gives every run the same starting time, whatever the real clock says.
    options.application.virtualDate = Clock::ParseIso("2026-01-31T12:00:00Z");
    std::filesystem::create_directories(options.application.dataFolder);
    // The sink captures `this`, so it must be taken down before the fixture goes. `Redirect` hands
    // back the previous one for that.
    previousSink_ = Log::Redirect([this](LogLevel level, const std::string& line) { log_.emplace_back(level, line); });
    AllowError("Olumlu Ses");
    AllowError("Locale : ");
    AllowError("All lightning strikes have completed");
}

// Runs after the members of the derived fixtures are destroyed, so errors logged while the game or
// the engine shuts down are judged too.
SandboxTest::~SandboxTest() {
    Log::Redirect(previousSink_);
    for (const std::string& text : expectedErrors_) {
        const auto matches = [&](const auto& entry) {
            return entry.first == LogLevel::Error && Contains(entry.second, text);
        };
        EXPECT_TRUE(std::ranges::any_of(log_, matches)) << "No error was logged that contains: " << text;
        // An expected error also has to be allowed, or the check below would report it as
        // unexpected.
        AllowError(text);
    }
    // A set, so an error that repeats every frame is listed once.
    std::set<std::string> unexpected;
    for (const auto& [level, line] : log_)
        if (level == LogLevel::Error &&
            std::ranges::none_of(allowedErrors_, [&](const auto& text) { return Contains(line, text); }))
            unexpected.insert(line);
    EXPECT_THAT(unexpected, testing::IsEmpty()) << "Errors were logged";
    // With an error code `remove_all` reports a failure instead of throwing, which would end the
    // process from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

testing::AssertionResult SameButForRounding(const Bitmap& one, const Bitmap& other) {
    if (one.size != other.size)
        return testing::AssertionFailure() << "the pictures are of different sizes";
    int off = 0;
    int mostOff = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        // Signed integers let the difference go below zero before `abs` is taken.
        const glm::ivec4 step = glm::abs(glm::ivec4(one.pixels[i]) - glm::ivec4(other.pixels[i]));
        off += step != glm::ivec4(0);
        mostOff = std::max({mostOff, step.r, step.g, step.b, step.a});
    }
    // The division is in whole numbers: 640 by 480 pixels give a limit of 307, so 306 differing
    // pixels pass and 307 fail.
    if (mostOff <= 1 && off < std::ssize(one.pixels) / 1000)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << off << " pixels differ, by up to " << mostOff << " levels";
}

int PixelsApart(const Bitmap& one, const Bitmap& other) {
    int apart = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        apart += one.pixels[i] != other.pixels[i];
    return apart;
}

// Counts from the start of the test, across restarts, as `log_` is never cleared. Compare two
// calls to count what a step logged.
int SandboxTest::Logged(const std::string& text) const {
    return int(std::ranges::count_if(log_, [&](const auto& entry) { return Contains(entry.second, text); }));
}

std::string SandboxTest::ReadFile(const std::string& name) const {
    return Files::Read(options.application.dataFolder / name).value_or("");
}

void SandboxTest::WriteFile(const std::string& name, const std::string& content) const {
    Files::Replace(options.application.dataFolder / name, content, Files::Durability::Cached);
}

void SandboxTest::FailStepsOn(const std::string& fileName) {
    // The watcher outlives this call, so it holds its own copy of the name.
    Files::WatchSteps([fileName](const char* step, const Files::Path& path) {
        if (path.filename() == fileName)
            throw std::system_error(EIO, std::generic_category(), fmt::format("Cannot {} {}", step, path.string()));
    });
}

// `emplace` destroys the running application before it builds the next, so two never share the
// data folder.
void EngineTest::Restart() { application.emplace(options.application); }

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        application->Step(Playtest::kFrameTime);
}

Vec2 EngineTest::OnScreen(Vec2 canvasPoint) { return FindFirst<Canvas>()->ToScreen({canvasPoint, 0}); }

void EngineTest::Tap(Vec2 point) {
    // Press and release are both reported before a frame runs.
    Input::ReportPointerDown(OnScreen(point));
    Input::ReportPointerUp(OnScreen(point));
    Frames(2);
}

void GameTest::GivenProfile(const std::string& changes) const {
    Json profile = ParseJson(R"({"Level": 2, "FirstRun": false, "FirstRuns": ["startup"],
                                 "Settings": {"Name": "Tester", "Language": "EN", "Country": "US"}})");
    // Objects merge key by key, while arrays are replaced whole and null removes a key.
    // `{"Settings": {"Language": "TR"}}` keeps the name and the country.
    profile.merge_patch(ParseJson(changes));
    WriteFile("saveData.json", WriteJson(profile, true));
}

GameConfiguration GameTest::Configuration() const {
    return ParseRecord<GameConfiguration>(
        Files::Read(options.application.assetFolder / "game_configuration.json").value());
}

void GameTest::Kill(double secondsAway) {
    // Rounded to whole milliseconds: 1.5 s moves the date on by 1500 ms. The clock is read before
    // the game is torn down.
    options.application.virtualDate = Clock::UtcNow() + std::chrono::milliseconds(std::llround(secondsAway * 1000));
    game.reset();
}

Json GameTest::Do(const std::string& commands) {
    Json answer;
    std::istringstream lines(commands);
    // `std::ws` skips indentation and blank lines, so scripts may be laid out freely. The first
    // failed command ends the script, and its line is put in front of the error.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        answer = RunCommand(*game, line);
        if (answer["ok"] != true)
            throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    }
    return answer;
}

void GameTest::Play(const std::string& commands) { Do(commands); }

// The whole text has to match, not a part of it.
bool GameTest::Shows(const std::string& text) { return std::ranges::count(Observe::Texts(), text) > 0; }
