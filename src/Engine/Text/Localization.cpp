/*
 * Looks up texts by term in a dictionary merged from the translation files, and keeps the player's
 * language. The language is worked out from the stored setting or the device and checked against
 * the dictionary, so loading the dictionary must not ask for the language in turn. Captions keep a
 * function instead of finished words, so that they follow a later change of language.
 */
#include "Engine/Text/Localization.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/StoredSettings.h"
#include "Engine/Text/Locale.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kLanguageSetting = "language";
constexpr const char* kEnglish = "EN";

using Texts = std::map<std::string, std::string>;

struct Dictionary {
    Dictionary() {
        for (const std::string& name : Assets::List("Translations", ".json")) {
            const std::string file = "Translations/" + name + ".json";
            try {
                // A file is parsed whole before it is merged, so a bad one adds nothing and the
                // others still load. `merge` keeps the entry that is already there: when two files
                // hold a term, the first one's texts stand and the second's languages are not
                // added.
                terms.merge(ParseJson(Assets::Read(file).value_or("")).get<std::map<std::string, Texts>>());
            } catch (const std::exception& error) {
                Log::Error("Cannot load {}: {}", file, error.what());
            }
        }
    }

    std::map<std::string, Texts> terms;
};

/// A language that the texts do not speak is shown in English, and so it is English.
std::string Normalised(const std::string& code) {
    // Always by English rules: Turkish ones would turn "it" into "İT", which matches no code "IT".
    const std::string upper = Locale::Upper(code, "en");
    return Localization::Speaks(upper) ? upper : kEnglish;
}

struct Choice {
    std::string language = Normalised(StoredSettings::GetString(kLanguageSetting, Locale::DeviceLanguage()));
};

} // namespace

std::string Localization::Get(const std::string& term) {
    const auto& terms = PerRun<Dictionary>().terms;
    if (const auto texts = terms.find(term); texts != terms.end())
        for (const char* language : {Language().c_str(), kEnglish})
            if (const auto text = texts->second.find(language); text != texts->second.end())
                return text->second;
    Log::Error("There is no text for the term '{}'", term);
    return term;
}

bool Localization::Has(const std::string& term) { return PerRun<Dictionary>().terms.contains(term); }

bool Localization::Speaks(const std::string& code) {
    return code == kEnglish || std::ranges::any_of(PerRun<Dictionary>().terms,
                                                   [&](const auto& term) { return term.second.contains(code); });
}

const std::string& Localization::Language() { return PerRun<Choice>().language; }

void Localization::SetLanguage(const std::string& code) {
    const std::string language = Normalised(code);
    const bool changed = std::exchange(PerRun<Choice>().language, language) != language;
    // Stored even when nothing changed, which fixes a language that so far came from the device.
    // Listeners are told last, when both `Language` and the setting hold the new value.
    StoredSettings::SetString(kLanguageSetting, language);
    if (changed)
        OnLanguageChanged.Raise();
}

Caption Caption::Upper() const {
    // Captures a copy, as the caption may be a temporary, and reads the language at each call.
    return Caption([source = *this] { return Locale::Upper(source.Words(), Localization::Language()); });
}

Caption Term(std::string term) {
    return Caption([term = std::move(term)] { return Localization::Get(term); });
}
