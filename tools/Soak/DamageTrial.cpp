#include "Engine/Storage/Json.h"
#include "Playtest/Monkey.h"
#include "Soak/Scenario.h"
#include "Soak/Trials.h"

#include <random>

namespace {

/// Spoils saved texts. Its chance is its own, because every launch seeds the game's anew.
class Vandal {
public:
    explicit Vandal(int seed) : chance_(seed) {}

    bool OneIn(std::size_t count) { return Below(count) == 0; }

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
        return WriteJson(json, true);
    }

private:
    std::size_t Below(std::size_t count) { return chance_() % count; }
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

/// Has the game write its files, and adds those that a short visit leaves out.
void SaveEverything(Scenario& scenario) {
    scenario.Launch().Wait(6);
    scenario.game->Quit();
    scenario.End(60);
    for (const auto& [name, text] : {std::pair{"pendingPurchases.json", R"(["velloro_coin1000", "velloro_deal1"])"},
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
    for (auto& [name, text] : files)
        if (!vandal.OneIn(3)) {
            text = vandal.Spoil(text);
            Files::Replace(scenario.folder / name, text, Files::Durability::Cached);
            Log::Info("Damaged {}: {:.4000}", name, WriteJson(text, false));
            ++tally["damaged " + name];
        }

    RunMonkey(scenario.Launch(), seconds);
    scenario.CheckLog();
    // The damage may have taken the last life; a day later there must be one again.
    scenario.End(86400);
    scenario.Launch();
    scenario.StartLevel();
    RunMonkey(*scenario.game, seconds);
    scenario.CheckLog();
    ++tally["levels started after damage"];
}
