/*
 * Assembles a popup from two nested columns that grow with their content: the window, and the card
 * as its first child. Pictures, messages and rows are appended to the card, buttons and footers to
 * the window, so the order of calls matters only within each of the two. The methods that return
 * the dialog can be chained; the `Add` variants do the same work but return the new component for
 * further wiring.
 */
#include "Content/Kit/Dialog.h"

namespace {

constexpr float kWindowWidth = 860;
constexpr float kButtonHeight = 156;

// The width is fixed, while the height starts at 0 and follows the children plus the two paddings.
Object& AddGrowingPanel(Object& parent, float width, Sprite face, float gap, float top, float bottom) {
    auto& column = AddColumn(parent, Box::Sized(width, 0), gap);
    column.fitsContent = true;
    column.paddingStart = top;
    column.paddingEnd = bottom;
    column.object().Add<Image>(std::move(face));
    return column.object();
}

} // namespace

Dialog::Dialog(Object& root, Caption title, Tone ribbon) {
    const Shades cream = ShadesOf(Tone::Cream);
    window_ = AddGrowingPanel(root, kWindowWidth, CardFace(Tone::Blue, 84), 30, 96, 40 + kLip);
    card_ = AddGrowingPanel(*window_, kCardWidth, Sprites::Rounded({cream.top, cream.bottom}, 56), 26, 0, 44);
    // The strip takes up the first 44 units of the card in place of a top padding. Its child has
    // no size, so it marks a point on the card's top edge.
    top_ = card_->Child("Top", Box::Sized(0, 44)).Child("Edge", Box::At(Anchor::Top, 0, 0, 0, 0));
    // Centred 60 above that edge and 164 high, the ribbon reaches from 142 above it to 22 below,
    // which the strip keeps free of content.
    title_ = AddRibbon(*top_, Box::At(0, 60, 680, 164), ribbon, std::move(title));
    AddPopupMotion(root, window_);
}

Dialog& Dialog::Picture(const std::string& picture, float height) {
    AddImage(Row(height), Box::Fill(), picture);
    return *this;
}

Dialog& Dialog::Message(Caption message, float height) {
    AddMessage(std::move(message), height);
    return *this;
}

Text& Dialog::AddMessage(Caption message, float height) {
    return AddText(Row(height), Box::Fill(), std::move(message), Ink(54).Wrapped());
}

Object& Dialog::Row(float height) { return card_->Child("Row", Box::Sized(kRowWidth, height)); }

Dialog& Dialog::Button(Tone tone, Caption label, const Action& action) {
    AddButton(tone, std::move(label), action);
    return *this;
}

AnimatedButton& Dialog::AddButton(Tone tone, Caption label, const Action& action) {
    return AddTextButton(*window_, Box::Sized(540, kButtonHeight), tone, std::move(label), action);
}

AnimatedButton& Dialog::AddPriceButton(Caption label, int coins, const Action& action) {
    // The `::` is required: inside the class, the member `AddButton` hides the free function.
    auto& button = ::AddButton(*window_, Box::Sized(kRowWidth, kButtonHeight), ButtonFace(Tone::Green), action);
    AddCoinPrice(button, Tone::Green, std::move(label), coins);
    return button;
}

Object& Dialog::Footer(float height) { return window_->Child("Footer", Box::Sized(kCardWidth, height)); }

Dialog& Dialog::CloseButton(const Action& action) {
    AddCloseButton(action);
    return *this;
}

AnimatedButton& Dialog::AddCloseButton(const Action& action) {
    // 860 / 2 - 24 = 406 from the middle, so the button's centre lies 24 inside the window's right
    // edge and its 112 wide face sticks out by 32.
    return ::AddCloseButton(*top_, Anchor::Center, kWindowWidth / 2 - 24, 84, action);
}
