/*
 * Builds the coin bar and the lives bar from the same parts: a pill, an icon over its left end, a
 * value and a plus badge where one is wanted. Each builder attaches the game's component, hands it
 * the texts, images and sprites to work with, and binds the press to it.
 */
#include "Content/Common/Bars.h"

#include "Content/Kit/Widgets.h"

namespace {

// Centred 22 in from the left edge and 108 wide, it reaches from -32 to 76, so a value that starts
// at 84 clears it by 8.
const Box kIcon = Box::At(Anchor::Left, 22, 0, 108, 108);
const Box kValue = Box::Fill(84, 0, 84, 0);
const TextStyle kValueStyle{.size = 52};

Object& AddBar(Object& parent, const Box& box) {
    Object& bar = AddImage(parent, box, Pill()).object();
    AddBump(bar);
    return bar;
}

/// The whole bar takes the press; the plus only shows that it can.
Image& AddShopButton(Object& bar, const Action& action) {
    // Negative insets push the touch area 30 past the left edge, over the protruding icon, and 10
    // past the top and bottom.
    AnimatedButton& button = AddButton(bar, Box::Fill(-30, -10, 0, -10), nullptr, action);
    return AddPlusBadge(*button.face, Anchor::Right, -42, 0, 68);
}

Group& Faded(Component& part, float alpha) { return part.object().Add<Group>(alpha); }

} // namespace

BuyCoinsBar& AddCoinsBar(Object& parent, const Box& box, bool withShopButton) {
    Object& root = AddBar(parent, box);
    auto& bar = root.Add<BuyCoinsBar>();
    // Without the plus, the right inset drops from 84 to 28: a bar 340 wide then has 228 for the
    // value, not 172.
    bar.numCoinsText = AddText(root, withShopButton ? kValue : Box::Fill(84, 0, 28, 0), "", kValueStyle);
    // Twice the size at half the scale, which is where coins that land on it expect it to rest.
    bar.coinIcon = AddImage(root, kIcon, "Icons/Coin").object().SetSize(kIcon.size * 2.f).SetLocalScale(0.5f);
    if (withShopButton)
        AddShopButton(root, BIND(bar, OnBuyButtonPressed).As("Coins"));
    return bar;
}

BuyCoinsBar& AddBalance(Object& root) {
    return AddCoinsBar(root, Box::At(Anchor::TopRight, -170, -84, 280, 88), false);
}

BuyLivesBar& AddLivesBar(Object& parent, const Box& box) {
    Object& root = AddBar(parent, box);
    auto& bar = root.Add<BuyLivesBar>();
    bar.enabledLifeSprite = Sprites::Load("Icons/Heart");
    bar.disabledLifeSprite = Sprites::Load("Icons/EmptyHeart");
    bar.lifeImage = AddImage(root, kIcon, bar.enabledLifeSprite);
    bar.numLivesText = AddText(bar.lifeImage->object(), Box::At(0, 4, 70, 64), "", Light(56, Tone::Red));
    bar.timeToNextLifeText = AddText(root, kValue, "", kValueStyle);
    bar.endlessTimeText = AddText(root, Box::Fill(84, 0, 24, 0), "", kValueStyle);
    // The counted and the endless parts share the same places, so the first start at alpha 1 and
    // the second at 0.
    bar.lifeTextGO = Faded(*bar.numLivesText, 1);
    bar.lifeRefillTimeTextGO = Faded(*bar.timeToNextLifeText, 1);
    bar.endlessGO = Faded(AddImage(root, kIcon, "Icons/EndlessHeart"), 0);
    bar.endlessTimeGO = Faded(*bar.endlessTimeText, 0);

    bar.buttonImage = AddShopButton(root, BIND(bar, OnBuyButtonPressed).As("Lives"));
    bar.moreButton = bar.buttonImage->object();
    bar.enabledButtonSprite = bar.buttonImage->sprite;
    bar.disabledButtonSprite = Sprites::Load("Icons/Check");
    return bar;
}
