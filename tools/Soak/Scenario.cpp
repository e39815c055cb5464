/*
 * Sets up a player in a temporary folder, with everything derived from one number, and runs the
 * game on it. Launch and End may alternate: the folder, the options and the collected errors
 * outlive each game, so a later launch finds what an earlier one saved. The log sink only gathers
 * errors; CheckLog is what throws them.
 */
#include "Soak/Scenario.h"

#include "Desktop/Folders.h"
#include "Engine/Storage/Json.h"
#include "Game/Profile/Player.h"
#include "Playtest/Autoplay.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"

#include <cstdlib>

namespace {

// Marks a player without a profile, for whom the constructor writes no save.
constexpr int kFirstRun = 0;
// At or just before each unlock, new city and first creature, and around the end of the list.
constexpr std::array kLevels{kFirstRun, 2,  4,  7,  8,  10, 12,  15,  19,  20,   30, 33,
                             38,        43, 45, 49, 55, 63, 100, 220, 617, 1000, 64};
constexpr std::array<Pixels, 3> kSizes{{{540, 960}, {540, 1200}, {720, 960}}};

} // namespace

void Demand(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

Scenario::Scenario(int number) {
    std::string pattern = std::filesystem::temp_directory_path() / "velloro-soak-XXXXXX";
    // `mkdtemp` writes the real name over the X's, so `pattern` has to be a writable string.
    Demand(mkdtemp(pattern.data()), "Cannot make a temporary folder");
    folder = pattern;
    options.application.dataFolder = folder / "data";
    options.services.storeFolder = folder / "store";
    options.application.assetFolder = AssetFolder();
    options.application.virtualDate = Clock::ParseIso("2026-01-31T12:00:00Z");
    // Launch adds one before each start, so number 2 plays seeds 2001, 2002 and so on, and meets
    // none of number 3's in its first 1000 launches.
    options.application.seed = std::uint64_t(number) * 1000;
    options.application.screenSize = kSizes[number % kSizes.size()];
    // Changes every two numbers while wealth changes with each: 2 and 3 have a cloud, 4 and 5 do
    // not.
    if (number / 2 % 2 == 1)
        options.services.cloudFolder = folder / "cloud";
    std::filesystem::create_directories(options.application.dataFolder);
    // The list has 23 levels, an odd count, so a level comes back with the other wealth: number 2
    // is rich at level 2, number 25 poor.
    if (const int level = kLevels[(number - 1) % kLevels.size()]; level != kFirstRun)
        GiveProfile(level, number % 2 == 0);

    const bool verbose = std::getenv("SOAK_LOG");
    previousSink_ = Log::Redirect([this, verbose](LogLevel level, const std::string& line) {
        if (verbose)
            fmt::print(stderr, "{:.2f} {}\n", Clock::RealNow(), line);
        // The game shrugs off a store that will not start, but the trial would then try no purchase.
        if (level == LogLevel::Error || line.starts_with("Store initialization failed"))
            errors_.push_back(line);
    });
}

// The game goes first, while its folder and the sink that captures `this` still exist. A failed
// removal is ignored rather than thrown from a destructor.
Scenario::~Scenario() {
    game.reset();
    Log::Redirect(previousSink_);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Scenario::GiveProfile(int level, bool rich) const {
    Player player;
    player.Level = level;
    player.Star = 2 * level;
    player.FirstRun = false;
    player.FirstRuns = {"startup"};
    player.Settings.Name = "Monkey";
    player.Settings.Language = "EN";
    player.Settings.Country = "US";
    player.playerProperties.coin = rich ? 90000 : 0;
    player.playerProperties.live = rich ? 5 : 1;
    player.Tokens.Fields([&](const char*, int& count) { count = rich ? 30 : 0; });
    Files::Replace(folder / kProfile, WriteRecord(player, true), Files::Durability::Cached);
}

Playtest& Scenario::Launch() {
    ++options.application.seed;
    // `emplace` destroys a game that is still there, so references from an earlier Launch end
    // here.
    return game.emplace(options);
}

void Scenario::End(double secondsAway) {
    // Whole seconds are added to the game's present time: 12:05 and 3600 give 13:05 for the next
    // Launch.
    options.application.virtualDate = Clock::UtcNow() + std::chrono::seconds(std::lround(secondsAway));
    game.reset();
}

void Scenario::StartLevel() {
    const auto playable = [] {
        const auto popups = Observe::Popups();
        return LevelView::IsInLevel() && (LevelView::TakesInput() || Observe::FindButton("ClickObject:0") ||
                                          std::ranges::count(popups, "TutorialPopup") > 0);
    };
    game->WaitUntil("a level to start", [&] {
        if (playable())
            return true;
        // The condition itself does the tapping, and stops once in a level, where it only waits
        // for input to be taken.
        if (const auto point = LevelView::IsInLevel() ? std::nullopt : ChooseWayOnward())
            game->Tap(*point);
        game->Wait(0.25);
        return false;
    });
}

void Scenario::CheckLog() const {
    // Errors are matched by substring at this point and never cleared, so a text added to
    // `allowedErrors` also excuses earlier ones.
    for (const std::string& error : errors_)
        if (std::ranges::none_of(allowedErrors, [&](const auto& text) { return error.find(text) != error.npos; }))
            throw std::runtime_error("An error was logged: " + error);
}

std::map<std::string, std::string> Scenario::SavedFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (const Files::Path& path = entry.path(); entry.is_regular_file() && path.extension() != ".tmp")
            files[path.lexically_relative(folder)] = Files::Read(path).value_or("");
    return files;
}
