// Texts by term. Every file in "assets/Translations" maps terms to their texts by language code.
#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Localization {

/// In the current language, or else in English. An unknown term is logged and shown as it is.
std::string Get(const std::string& term);
bool Has(const std::string& term);

/// Whether some text is in the language of that upper-case code. English always is.
bool Speaks(const std::string& code);

/// In upper case. It is remembered across launches; until one is set it is the device's. A language that no text
/// is in is taken as English, which is what the player then reads.
const std::string& Language();
void SetLanguage(const std::string& code);
inline Event<> OnLanguageChanged;

} // namespace Localization

/// What a text shows: fixed words, or words that are worked out again when the language changes.
class Caption {
public:
    Caption() = default;
    Caption(std::string words) : words_(std::move(words)) {}
    Caption(const char* words) : words_(words) {}
    explicit Caption(std::function<std::string()> compose) : compose_(std::move(compose)) {}

    std::string Words() const { return compose_ ? compose_() : words_; }
    bool IsFixed() const { return !compose_; }

    /// In capitals, by the rules of the current language.
    Caption Upper() const;
    friend Caption operator+(const Caption& first, const Caption& second) {
        return Caption([=] { return first.Words() + second.Words(); });
    }

private:
    std::string words_;
    std::function<std::string()> compose_;
};

Caption Term(std::string term);
