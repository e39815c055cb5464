#include "Content/Social/People.h"

#include "Engine/Storage/Assets.h"
#include "Engine/Text/Locale.h"
#include "Game/Data/PrefabLoader.h"

namespace {

/// An emoji on a coloured plate with a white rim.
class Portrait : public Picture {
public:
    Portrait(const std::string& emoji, Gradient plate) : Picture(emoji), glyph_(Sprites::Emoji(emoji)), plate_(plate) {}

    float Aspect() const override { return 1; }

    void Paint(Painter& painter, const Rect& area) const override {
        const auto share = [&](float part) { return Rect::Around(area.Center(), area.Size() * part); };
        painter.Rounded(area, area.Size().x * 0.27f, kWhite);
        painter.Rounded(share(0.91f), area.Size().x * 0.23f, plate_);
        glyph_->Paint(painter, share(0.76f));
    }

private:
    Sprite glyph_;
    Gradient plate_;
};

std::vector<Sprite> Portraits(std::initializer_list<const char*> emojis) {
    // Seven, so that the columns of a grid do not repeat a colour.
    const std::array<Gradient, 7> plates{{
        {Rgb(0x8FDBFF), Rgb(0x3C97F5)},
        {Rgb(0xFFB3D4), Rgb(0xF566A3)},
        {Rgb(0xB9F277), Rgb(0x56C235)},
        {Rgb(0xD2B3FF), Rgb(0x9166F0)},
        {Rgb(0xFFEB8A), Rgb(0xFFB62E)},
        {Rgb(0x8CF0DF), Rgb(0x22BBAE)},
        {Rgb(0xFFB596), Rgb(0xF7694F)},
    }};
    std::vector<Sprite> portraits;
    for (const char* emoji : emojis)
        portraits.push_back(std::make_shared<Portrait>(emoji, plates[portraits.size() % plates.size()]));
    return portraits;
}

/// A flag is spelt with the regional indicator symbols of its code's letters.
std::string FlagEmoji(const std::string& code) {
    std::string emoji;
    for (const char letter : code)
        emoji += {'\xF0', '\x9F', '\x87', char(0xA6 + letter - 'A')};
    return emoji;
}

} // namespace

void RegisterFlags() {
    std::vector<std::string> codes = Locale::RegionCodes();
    codes.emplace_back("XK"); // Devices report Kosovo, although it has no official code.
    for (const std::string& code : codes)
        Sprites::Register("Flags/" + code, Sprites::Emoji(FlagEmoji(code), code));
}

void AddPeople(MenuScene& scene) {
    // Profiles and saved boards hold indexes into these lists: add to their ends only.
    scene.spriteCharacterAvatarList =
        Portraits({"🦊", "🐼", "🐯", "🐨", "🐸", "🐵", "🐰", "🦁", "🐶", "🐱", "🐻", "🐷", "🐮", "🐹", "🦄", "🐧",
                   "🦉", "🐙", "🐢", "🦋", "🐳", "🦖", "🦜", "🐝", "🤠", "😎", "🥳", "🤖", "👽", "👻", "🐲", "🦩"});
    scene.spriteMaleAvatarList = Portraits(
        {"👨🏻", "👨🏽", "👨🏿", "👦🏼", "👦🏾", "🧔🏻", "🧔🏽", "👴🏼", "👱🏻‍♂️", "👨🏼‍🦰",
         "👨🏾‍🦱", "👨🏻‍🍳", "👨🏽‍🚀", "👨🏼‍✈️", "👨🏾‍🎨", "🤴🏽"});
    scene.spriteFemaleAvatarList =
        Portraits({"👩🏻", "👩🏽", "👩🏿", "👧🏼", "👧🏾", "👵🏼", "👱🏻‍♀️", "👩🏼‍🦰",
                   "👩🏾‍🦱", "👩🏻‍🍳", "👩🏽‍🚀", "👩🏼‍✈️", "👩🏾‍🎨",
                   "👸🏽", "👩🏻‍🌾", "👩🏽‍🎤"});

    const auto flag = [](const std::string& code) { return Sprites::Load("Flags/" + code); };
    scene.languageList = {
        {flag("GB"), "English", "EN"},   {flag("TR"), "Türkçe", "TR"},  {flag("DE"), "Deutsch", "DE"},
        {flag("FR"), "Français", "FR"},  {flag("ES"), "Español", "ES"}, {flag("IT"), "Italiano", "IT"},
        {flag("BR"), "Português", "PT"}, {flag("RU"), "Русский", "RU"}, {flag("JP"), "日本語", "JA"},
    };

    // Foreign players come from the countries that have names of their own.
    scene.flagStringList = Assets::List("Data", ".json");
    std::erase(scene.flagStringList, "DEFAULT");
    scene.object().Add<PrefabLoader>(); // `FlagStringListFill` widens the list to every flag through it.
}
