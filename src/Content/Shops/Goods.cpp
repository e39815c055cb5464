/*
 * Turns a Bundle into pictures with amounts and lays them out on the cards of the shops. ExtrasOf
 * and CoinsOf make plain Good values, AddGood draws one of them, and AddShelf combines a main
 * good, a row of extras and a title on a framed card. The button is left to the caller, who gets
 * the card back in the Shelf.
 */
#include "Content/Shops/Goods.h"

#include "Content/Boosters/Definitions.h"
#include "Game/Utility/Captions.h"

namespace {

// Whole hours are shown as hours and everything else as minutes, with odd seconds dropped: 7200
// gives 2 hours, 5400 gives 90 minutes and 1830 gives 30.
Caption Duration(int seconds) {
    return seconds % 3600 == 0 ? Caption(fmt::format("{} ", seconds / 3600)) + Term("HoursShort")
                               : Caption(fmt::format("{} ", seconds / 60)) + Term("min");
}

} // namespace

// Leaves out whatever the bundle has none of, so the result may be empty. Unlimited life comes
// last.
std::vector<Good> ExtrasOf(const Bundle& bundle) {
    std::vector<Good> goods;
    for (const auto& [kind, count] : bundle.Tokens())
        if (count > 0)
            goods.push_back({Boosters::Of(kind)->boosterSprite, CountCaption(count)});
    if (bundle.endlessLifeValue > 0)
        goods.push_back({Sprites::Load("Icons/EndlessHeart"), Duration(bundle.endlessLifeValue)});
    return goods;
}

Good CoinsOf(const Bundle& bundle, const std::string& picture) {
    return {Sprites::Load(picture), std::to_string(bundle.coin)};
}

GoodWidget AddGood(Object& parent, const Box& box, const Good& good, float textSize) {
    Object& holder = parent.Child("Good", box);
    // At a text size of 62 the picture ends 37.2 above the lower edge while the text's box reaches
    // up to 71.3, so the two overlap on purpose.
    return {AddImage(holder, Box::Fill(0, 0, 0, textSize * 0.6f), good.picture).object(),
            AddText(holder, Box::Across(Anchor::Bottom, textSize * 0.5f, textSize * 1.3f, -6), good.amount,
                    Light(textSize))};
}

Text& AddStoreButton(Object& parent, const Box& box, std::string_view productId, const Action& buy) {
    // The button is made with an empty label, and that label is the text returned for the price.
    return *AddTextButton(parent, box, Tone::Green, "", buy.As(std::string(productId))).face->GetBelow<Text>();
}

Object& AddFramedCard(Object& parent, const Box& box, Tone tone, float band) {
    const Shades frame = ShadesOf(tone);
    const Shades cream = ShadesOf(Tone::Cream);
    // Three plates from back to front: the lip, the coloured face raised by kLip, and the cream
    // field. The cream leaves 12 units of frame on three sides and `band` below, so a card 390
    // high with a band of 140 has 238 of cream.
    const Sprite face = Sprites::Plates({{frame.lip, 48, {0, kLip, 0, 0}},
                                         {{frame.top, frame.bottom}, 48, {0, 0, 0, kLip}},
                                         {{cream.top, cream.bottom}, 38, {12, 12, 12, band}}});
    return AddImage(parent, box, face).object();
}

Shelf AddShelf(Object& parent, Tone tone, Caption title, const Good& main, const std::vector<Good>& extras) {
    Object& card = AddFramedCard(parent, Box::Sized(1010, 336), tone, 140);
    AddText(card, Box::At(Anchor::BottomLeft, 350, 78, 620, 80), std::move(title),
            Light(54, tone).Aligned(Align::Left));
    Object& well = AddImage(card, Box::At(Anchor::TopRight, -354, -104, 656, 156), Well(kSand, 30)).object();
    Object& row = AddRow(well, Box::Fill(), 14).object();
    // Three goods of 160 with gaps of 14 take 508 of the well's 656, but four would take 682. The
    // narrower 112 makes room for up to five, which take 616.
    for (const Good& good : extras)
        AddGood(row, Box::Sized(extras.size() > 3 ? 112 : 160, 136), good, 40);
    const GoodWidget widget = AddGood(card, Box::At(Anchor::TopLeft, 170, -86, 290, 222), main, 62);
    // An amount marks the main good as coins. The text moves 28 to the right to make room, and the
    // icon is its child, so it keeps its place beside the number.
    if (!main.amount.Words().empty()) {
        widget.amount.object().SetAnchoredPosition(widget.amount.object().AnchoredPosition() + Vec2(28, 0));
        AddImage(widget.amount.object(), Box::At(-118, 0, 62, 62), "Icons/Coin");
    }
    return {card, widget};
}
