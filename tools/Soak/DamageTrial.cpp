#include "Engine/Storage/Json.h"
#include "Game/Profile/Player.h"
#include "Playtest/Monkey.h"
#include "Soak/Scenario.h"
#include "Soak/Trials.h"

#include <sys/stat.h>

#include <random>

namespace {

/// Spoils saved texts. Its chance is its own, because every launch seeds the game's anew.
class Vandal {
public:
    explicit Vandal(int seed) : chance_(seed) {}

    bool OneIn(std::size_t count) { return Below(count) == 0; }
    std::size_t Below(std::size_t count) { return chance_() % count; }

    std::string Spoil(std::string text) {
        switch (Below(12)) {
        case 0: return text.substr(0, Below(text.size()));
        case 1: text.at(Below(text.size())) = char(Below(256)); return text;
        case 2: return WriteJson(AnyValue(), false);
        case 3: return std::string(Below(100000), "[{\0"[Below(3)]);
        default: break;
        }
        // Mostly the text still loads, since only then do its values reach the game.
        Json json = ParseJson(text);
        SpoilValues(json, 2 + Below(10), OneIn(4));
        std::string spoilt = WriteJson(json, true);
        if (OneIn(4))
            BreakUtf8(spoilt);
        return spoilt;
    }

    /// A profile that has lost its first-run marker and holds a value of the wrong type, its level left alone.
    std::string MakeOdd(const std::string& text) {
        Json json = ParseJson(text);
        if (OneIn(2))
            json.erase("FirstRuns");
        else
            json["FirstRuns"] = Json::array();
        json[OneOf({"Rate", "Star", "Version", "Chests", "Tokens"}).get<std::string>()] = AnyValue();
        return WriteJson(json, true);
    }

    /// Puts bytes that are not UTF-8 into some of the texts.
    void BreakUtf8(std::string& text) {
        for (std::size_t at = text.find(": \""); at != std::string::npos; at = text.find(": \"", at + 1))
            if (OneIn(3))
                text.insert(at + 3, OneOf({"\xFF", "\xC3(", "\xED\xA0\x80", "\xF4\x90\x80\x80"}).get<std::string>());
    }

private:
    Json OneOf(const Json& values) { return values[Below(values.size())]; }

    Json AnyNumber() {
        return OneOf({0, -1, 1, 7, 16, 31, 1000, -1000, 0.5, 2147483646, 2147483647, -2147483648LL, 1e30, -1e30});
    }

    Json AnyText() {
        return OneOf({"",
                      " ",
                      "0",
                      "-1",
                      "9999999999999999999999",
                      "-9223372036854775808",
                      "4611686018427387903",
                      "{0}{",
                      "%s%n",
                      "../../x",
                      "<b><color=",
                      "a\nb\tc",
                      std::string("a\0b", 3),
                      "語😀\u202E",
                      "1,2;x|",
                      "0001-01-01T00:00:00Z",
                      "9999-12-31T23:59:59Z",
                      "2026-02-31T25:61:61Z",
                      "9999-12-31 23:59:59",
                      std::string(5000, 'W'),
                      std::string(5000, '1')});
    }

    Json AnyValue() {
        return OneOf({AnyNumber(), AnyText(), nullptr, true, Json::array(), Json::object(), Json::array({1, "a"})});
    }

    void SpoilValues(Json& json, std::size_t rarity, bool changeTypes) {
        if (changeTypes && OneIn(4 * rarity))
            json = AnyValue();
        else if (json.is_structured())
            for (Json& child : json)
                SpoilValues(child, rarity, changeTypes);
        else if (OneIn(rarity))
            json = OneIn(8) ? Json() : json.is_number() ? AnyNumber() : json.is_string() ? AnyText() : Json(OneIn(2));
        if (json.is_array() && !json.empty() && OneIn(rarity))
            OneIn(2) ? json.clear() : json.push_back(Json(json.front()));
    }

    std::mt19937 chance_;
};

/// What may stand in a saved file's place, or in its temporary's.
enum class Hostile { Pipe, TooLarge, LinkAtTemporary, FolderAtTemporary, FolderInstead, LoopingLinkInstead };
constexpr std::array kHostileNames{"a pipe",
                                   "a file too large",
                                   "a link at its temporary",
                                   "a folder at its temporary",
                                   "a folder in its place",
                                   "a looping link in its place"};

bool IsUnreadable(Hostile kind) { return kind == Hostile::FolderInstead || kind == Hostile::LoopingLinkInstead; }

void Plant(Hostile kind, const Files::Path& path, const Files::Path& outside) {
    namespace fs = std::filesystem;
    const Files::Path temporary = path.string() + ".tmp";
    switch (kind) {
    case Hostile::Pipe: fs::remove(path), Demand(mkfifo(path.c_str(), 0600) == 0, "Cannot make a pipe"); break;
    case Hostile::TooLarge:
        Files::Replace(path, std::string(Files::kLargestSaved + 1, ' '), Files::Durability::Cached);
        break;
    case Hostile::LinkAtTemporary: fs::create_symlink(outside, temporary); break;
    case Hostile::FolderAtTemporary: fs::create_directory(temporary); break;
    case Hostile::FolderInstead: fs::remove(path), fs::create_directory(path); break;
    case Hostile::LoopingLinkInstead: fs::remove(path), fs::create_symlink(path.filename(), path); break;
    }
}

/// The game stops at a file that it cannot read, without setting it aside or writing over it, and names it.
void ExpectRefusal(Scenario& scenario, const Files::Path& path, Hostile kind) {
    namespace fs = std::filesystem;
    std::string refusal;
    try {
        scenario.Launch().Wait(10);
    } catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    scenario.End(0);
    Demand(refusal.find(path.string()) != std::string::npos, "The game did not stop at " + path.string());
    const auto status = fs::symlink_status(path);
    Demand(kind == Hostile::FolderInstead ? fs::is_directory(status) : fs::is_symlink(status),
           "What could not be read was changed: " + path.string());
    Demand(!fs::exists(fs::symlink_status(path.string() + ".bad")), "What could not be read was set aside");
}

/// Has the game write its files, and adds those that a short visit leaves out.
void SaveEverything(Scenario& scenario) {
    scenario.Launch().Wait(6);
    scenario.game->Quit();
    scenario.End(60);
    for (const auto& [name, text] :
         {std::pair{"grantedPurchases.json",
                    R"([{"transaction": "1-1", "product": "velloro_coin1000", "uploaded": true}])"},
          {"boosterUnlockData.json", R"({"unlockedBoosters": ["Magnet", "Undo"]})"}})
        if (const Files::Path path = scenario.folder / "data" / name; !exists(path))
            Files::Replace(path, text, Files::Durability::Cached);
}

} // namespace

void DamageTrial(int number, int seconds, Tally& tally) {
    Scenario scenario(number);
    SaveEverything(scenario);
    scenario.CheckLog();
    // What the game says of a file that it cannot use, an unknown country and a chest opened before any booster.
    scenario.allowedErrors.insert(scenario.allowedErrors.end(), {"Cannot read ", "Failed to load ", "'Flags/",
                                                                 "Refused the resource path 'Pictures/Flags/",
                                                                 "veya null", "code yazilmamis", "uygun bir booster"});

    Vandal vandal(number);
    std::map<std::string, std::string> files = scenario.SavedFiles();
    const Files::Path outside = scenario.folder / "outside";
    Files::Replace(outside, "not the game's", Files::Durability::Cached);
    struct Unreadable {
        Files::Path path;
        std::string text;
        Hostile kind;
    };
    std::optional<Unreadable> unreadable;
    std::optional<int> oddLevel;
    for (auto& [name, text] : files) {
        const Files::Path path = scenario.folder / name;
        // An adopted cloud copy replaces the profile unread.
        const bool readAtStart = (name == scenario.kProfile && scenario.options.services.cloudFolder.empty()) ||
                                 name == "data/settings.json" || name == "data/Trackables.json";
        if (vandal.OneIn(3))
            continue;
        if (vandal.OneIn(4)) {
            auto kind = Hostile(vandal.Below(kHostileNames.size()));
            // One file at a time is unreadable, one that every start reads; a cloud file is only damaged.
            if (IsUnreadable(kind) && (unreadable || !readAtStart))
                kind = Hostile::Pipe;
            if (IsUnreadable(kind))
                unreadable = {path, text, kind};
            Plant(kind, path, outside);
            Log::Info("Put {} for {}", kHostileNames[std::size_t(kind)], name);
            ++tally[fmt::format("{} for {}", kHostileNames[std::size_t(kind)], name)];
            continue;
        }
        if (name == scenario.kProfile && vandal.OneIn(4)) {
            text = vandal.MakeOdd(text);
            oddLevel = ParseJson(text)["Level"].get<int>();
        } else {
            text = vandal.Spoil(text);
        }
        Files::Replace(path, text, Files::Durability::Cached);
        Log::Info("Damaged {}: {:.4000}", name, WriteJson(text, false));
        ++tally["damaged " + name];
    }

    if (unreadable) {
        // What the game says as it refuses, and of what it then may not write.
        scenario.allowedErrors.insert(scenario.allowedErrors.end(), {"once a saved file could not be read"});
        ExpectRefusal(scenario, unreadable->path, unreadable->kind);
        std::filesystem::remove_all(unreadable->path);
        Files::Replace(unreadable->path, unreadable->text, Files::Durability::Cached);
        ++tally["refused starts"];
    }

    scenario.Launch().Wait(1);
    // An odd profile keeps its level, unless the cloud's copy replaced it.
    if (oddLevel && scenario.options.services.cloudFolder.empty()) {
        Demand(Player::ins().Level == std::max(*oddLevel, 1), "An odd profile lost its level");
        ++tally["odd profiles kept"];
    }
    RunMonkey(*scenario.game, seconds);
    scenario.CheckLog();
    // The damage may have taken the last life; a day later there must be one again.
    scenario.End(86400);
    scenario.Launch();
    scenario.StartLevel();
    RunMonkey(*scenario.game, seconds);
    scenario.CheckLog();
    Demand(Files::Read(outside) == "not the game's", "A write followed a link out of the data folder");
    ++tally["levels started after damage"];
}
