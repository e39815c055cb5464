/*
 * Compares the terms that the translation files define with those that the game uses, then checks
 * that their texts can be shown. Used terms come from two sides: string literals found by a plain
 * text search of the sources, and fields of the game's data. Comparing the two sets both ways
 * finds unused and missing terms alike. The last test plays the game itself, switches it to
 * Japanese and looks for Latin letters left on the screen.
 */
#include "Content/Boosters/Definitions.h"
#include "Content/Event/StageTables.h"
#include "Content/Menu/Cities.h"
#include "Engine/Services/Billing.h"
#include "Engine/Services/Services.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Engine/Text/Locale.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Typeface.h"
#include "Playtest/Observe.h"
#include "Support/Fixtures.h"

#include <set>

namespace {

using Terms = std::set<std::string>;

/// Every term with its texts, in the files' order. A repeated term is listed each time.
std::vector<std::pair<std::string, Json>> Definitions() {
    // A plain parse would keep a single entry for a repeated key, so the callback notes each key
    // as it is read. At depth 1 a key opens an entry, and the end of its object, reported at the
    // same depth, fills in the texts.
    std::vector<std::pair<std::string, Json>> definitions;
    const auto collect = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key)
            definitions.emplace_back(parsed.get<std::string>(), Json());
        if (depth == 1 && event == Json::parse_event_t::object_end)
            definitions.back().second = parsed;
        return true;
    };
    for (const std::string& name : Assets::List("Translations", ".json"))
        std::ignore = Json::parse(Assets::Read("Translations/" + name + ".json").value(), collect);
    return definitions;
}

/// The string literals between each `opening` and the next `closing`.
void CollectLiterals(const std::string& code, const std::string& opening, char closing, Terms& terms) {
    for (auto at = code.find(opening); at != std::string::npos; at = code.find(opening, at + 1)) {
        // Splitting at the quotes gives code and literal by turns: Term(wide ? "A" : "B") yields A
        // and B.
        std::istringstream pieces(code.substr(at, code.find(closing, at) - at));
        for (std::string before, literal; std::getline(pieces, before, '"') && std::getline(pieces, literal, '"');)
            terms.insert(literal);
    }
}

/// Code names a term in a call, or in a table called `k...Terms`.
Terms NamedInCode(const Files::Path& sources) {
    Terms terms;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file())
            continue;
        const std::string code = Files::Read(file.path()).value();
        CollectLiterals(code, "Term(", ')', terms);
        CollectLiterals(code, "Localization::Get(", ')', terms);
        CollectLiterals(code, "Terms{", '}', terms);
    }
    return terms;
}

// A new kind of data that names terms has to be added here, or the first test reports its terms as
// unused.
Terms NamedByData() {
    Terms terms;
    for (const BoosterDefinition& booster : Boosters::All())
        terms.insert({booster->boosterName, booster->boosterDescription});
    for (const Roads& road : RoadList())
        terms.insert(road.roadData.startCityPrefab.cityName);
    for (const EventChangeLevel& table : StageTables())
        terms.insert(table.eventName);
    for (const Json& product : ParseJson(Assets::Read("StoreCatalogue.json").value()))
        terms.insert(product.at("term").get<std::string>());
    for (const Json& level : ParseJson(Assets::Read("LevelDataJson.json").value()))
        terms.insert(level.at("difficulty").get<std::string>());
    return terms;
}

using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, DefineEachTermInUseOnceAndNoOther) {
    Terms used = NamedInCode(options.application.assetFolder / "../src");
    used.merge(NamedByData());
    Terms defined;
    // A repeat shows as a failed insert, which works because each occurrence of a term is listed.
    for (const auto& [term, texts] : Definitions()) {
        EXPECT_TRUE(defined.insert(term).second) << term << " is defined twice";
        EXPECT_TRUE(used.contains(term)) << term << " is unused";
    }
    for (const std::string& term : used)
        EXPECT_TRUE(defined.contains(term)) << term << " is missing";
}

TEST_F(TranslationsTest, CanBeShownInEveryLanguage) {
    for (const auto& [term, texts] : Definitions())
        for (const char* language : {"EN", "TR", "DE", "FR", "ES", "IT", "PT", "RU", "JA"}) {
            // A language that is absent reads as empty text and so fails the next check.
            const std::string text = texts.value(language, "");
            EXPECT_NE(text, "") << term << " lacks " << language;
            // Capitals can need glyphs that the text itself lacks, as when a Turkish i becomes İ,
            // so both forms are checked. A line break needs none.
            for (const Locale::Grapheme& each : Locale::SplitGraphemes(text + Locale::Upper(text, language)))
                EXPECT_TRUE(each.text == "\n" || Typeface::Get().Covers(each.text))
                    << "No font has '" << each.text << "' of " << term << " in " << language;
        }
}

using LanguageChangeTest = GameTest;

TEST_F(LanguageChangeTest, LeavesNoEnglishOnScreenOrOnTheStoreSheet) {
    GivenProfile(R"({"Level": 6})");
    Start();
    Play("until scene MenuScene\nwait 3\npress OnSettingsButtonPressed\npress OnLocalizationButtonClick\nwait 1");
    Localization::SetLanguage("JA");
    // These stay in Latin letters whatever the language. Text in Cyrillic or Japanese has no such
    // letters and needs no exemption.
    const Terms names{"Tester", "English", "Türkçe", "Deutsch", "Français", "Español", "Italiano", "Português"};
    for (const std::string& text : Observe::Texts())
        EXPECT_TRUE(names.contains(text) || std::ranges::none_of(text, [](unsigned char c) { return std::isalpha(c); }))
            << text;

    Services::Get<Billing>().Buy("velloro_coin500");
    Play("wait 1");
    EXPECT_TRUE(Shows("500 コイン"));
}

} // namespace
