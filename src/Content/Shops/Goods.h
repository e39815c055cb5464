// The widgets that show what a bundle holds and what it costs.
#pragma once

#include "Content/Kit/Widgets.h"
#include "Game/Utility/Bundle.h"

/// One kind of thing in a bundle, as the player is shown it.
struct Good {
    Sprite picture;
    Caption amount;
};

/// The bundle's boosters and unlimited lives, without its coins.
std::vector<Good> ExtrasOf(const Bundle& bundle);
Good CoinsOf(const Bundle& bundle, const std::string& picture = "Icons/Coin");

struct GoodWidget {
    Object& picture;
    Text& amount;
};

/// The picture, with the amount over its lower edge.
GoodWidget AddGood(Object& parent, const Box& box, const Good& good, float textSize);
/// A green button that buys the product; returns the text for its price.
Text& AddStoreButton(Object& parent, const Box& box, std::string_view productId, const Action& buy);
/// A cream card in a frame of `tone`. `band` is the height of the frame's lower part, which holds a title or a button.
Object& AddFramedCard(Object& parent, const Box& box, Tone tone, float band);
/// A wide card with a picture, the goods in a row and a title. The amount of `main`, if it has one, is in coins.
/// Its button goes at `kShelfButton`.
struct Shelf {
    Object& card;
    GoodWidget main;
};
Shelf AddShelf(Object& parent, Tone tone, Caption title, const Good& main, const std::vector<Good>& extras);
inline const Box kShelfButton = Box::At(Anchor::BottomRight, -176, 76, 300, 108);
