/*
 * Builds the common widgets by adding child objects with components to a parent. Larger pieces are
 * made from the smaller ones: buttons come from one template, and labels, prices and icons are
 * then put on the button's face. Many sizes are derived from the height of the object just
 * created, so the object has to exist before its text, margins or corners can be worked out.
 * Movement comes from animators that are attached here together with their states.
 */
#include "Content/Kit/Widgets.h"

#include "Engine/Ui/Canvas.h"
#include "Game/Tessaline/Core/BackButton.h"
#include "Game/Tessaline/Core/SoundManager.h"

namespace {

// Without a sound manager a press is simply silent.
void PlayClick() {
    if (SoundManager::instance)
        SoundManager::instance->PlaySound("Button");
}

// The object takes its name from the action. The component sits on the root and the picture on the
// child "Face", which also carries whatever is added later.
template <class Kind> Kind& AddButtonOfKind(Object& parent, const Box& box, Sprite background, const Action& action) {
    Object& root = parent.Child(action.name, box);
    auto& button = root.Add<Kind>();
    button.face = root.Child("Face", Box::Fill());
    // With a null background the face gets no image and `button.image` is left as it was, so a
    // caller must not rely on it then.
    if (background)
        button.image = button.face->template Add<Image>(std::move(background));
    button.onClick.Subscribe(button, PlayClick);
    button.Bind(action);
    return button;
}

// Measured on the object rather than read from the box, because a box such as `Box::Fill` has no
// height of its own.
float HeightOf(const Button& button) { return button.object().Size().y; }

// A height of 156 gives a radius of about 56.
Sprite FaceFor(const Button& button, Tone tone) { return ButtonFace(tone, HeightOf(button) * 0.36f); }

Stack& AddStack(Object& parent, const Box& box, Stack::Direction direction, float gap) {
    return parent.Child("Stack", box).Add<Stack>(direction, gap);
}

} // namespace

Image& AddImage(Object& parent, const Box& box, Sprite sprite, Color tint) {
    // The name is read in a statement of its own, before the sprite is moved away below. A null
    // sprite is allowed and gives the name "Image".
    Object& child = parent.Child(sprite ? sprite->name : "Image", box);
    return child.Add<Image>(std::move(sprite), tint);
}

Image& AddImage(Object& parent, const Box& box, const std::string& picture, Color tint) {
    return AddImage(parent, box, Sprites::Load(picture), tint);
}

Text& AddText(Object& parent, const Box& box, Caption caption, const TextStyle& style) {
    return parent.Child("Text", box).Add<Text>(std::move(caption), style);
}

AnimatedButton& AddButton(Object& parent, const Box& box, Sprite background, const Action& action) {
    auto& button = AddButtonOfKind<AnimatedButton>(parent, box, std::move(background), action);
    AddBump(button.object(), 1.06f);
    return button;
}

AnimatedButton& AddTextButton(Object& parent, const Box& box, Tone tone, Caption label, const Action& action) {
    auto& button = AddButton(parent, box, ButtonFace(tone), action);
    button.image->sprite = FaceFor(button, tone);
    AddLabel(button, tone, std::move(label));
    return button;
}

AnimatedButton& AddIconButton(Object& parent, const Box& box, Tone tone, Sprite icon, const Action& action) {
    auto& button = AddButton(parent, box, ButtonFace(tone), action);
    button.image->sprite = ButtonFace(tone, HeightOf(button) * 0.3f);
    const float margin = HeightOf(button) * 0.15f;
    // The bottom margin is larger by the lip, which centres the icon on the face and not on the
    // whole button.
    AddImage(*button.face, Box::Fill(margin, margin, margin, margin + kLip), std::move(icon));
    return button;
}

AnimatedButton& AddCloseButton(Object& parent, Vec2 anchor, float x, float y, const Action& action) {
    // With the lip added to the height, the face is 112 by 112, and the radius of 56 makes it
    // round.
    auto& button = AddButton(parent, Box::At(anchor, x, y, 112, 112 + kLip), ButtonFace(Tone::Red, 56), action);
    AddImage(*button.face, Box::At(0, kLip / 2, 58, 58), "Icons/Close");
    button.object().Add<BackButton>();
    return button;
}

Button& AddPlainButton(Object& parent, const Box& box, Sprite background, const Action& action) {
    return AddButtonOfKind<Button>(parent, box, std::move(background), action);
}

Text& AddLabel(Button& button, Tone tone, Caption label) {
    const float size = HeightOf(button) * 0.42f;
    // The text is 42% of the height, so a button of 156 gets about 66, with side margins of half
    // that. Cream is too light for white lettering and takes brown.
    return AddText(*button.face, Box::Fill(size * 0.5f, 6, size * 0.5f, kLip + 4), std::move(label),
                   tone == Tone::Cream ? Ink(size) : Light(size, tone));
}

Text& AddCoinPrice(Button& button, Tone tone, Caption label, int price) {
    const float height = HeightOf(button);
    const TextStyle style = Light(height * 0.4f, tone);
    const float priceWidth = height * 1.05f;
    const float coin = height * 0.5f;
    // Distances from here on count from the right edge, negative to the left. For a height of 156
    // the price spans -188 to -24 and the coin of 78 spans -274 to -196. The label stops at -286,
    // so the three never overlap, but a long label has to fit into what is left.
    const float priceLeft = -priceWidth - 24;
    AddText(*button.face, Box::Fill(36, 6, coin - priceLeft + 20, kLip + 4), std::move(label), style);
    AddImage(*button.face, Box::At(Anchor::Right, priceLeft - coin / 2 - 8, kLip / 2, coin, coin), "Icons/Coin");
    return AddText(*button.face,
                   Box::At(Anchor::Right, priceLeft + priceWidth / 2, kLip / 2, priceWidth, height * 0.6f),
                   std::to_string(price), style.Aligned(Align::Left));
}

Text& AddBadge(Object& parent, Vec2 anchor, float x, float y, Caption count, float size) {
    const Shades red = ShadesOf(Tone::Red);
    // The red plate is inset by 7% of the size, which leaves a white ring of about 4.6 at the
    // default 66. The radius exceeds half the size, so both plates are round.
    const Sprite disc = Sprites::Plates({{kWhite, size}, {{red.top, red.bottom}, size, Vec4(size * 0.07f)}});
    Object& badge = AddImage(parent, Box::At(anchor, x, y, size, size), disc).object();
    return AddText(badge, Box::Fill(size * 0.14f), std::move(count), {.size = size * 0.62f});
}

Image& AddPlusBadge(Object& parent, Vec2 anchor, float x, float y, float size) {
    return AddImage(parent, Box::At(anchor, x, y, size, size), "Icons/Plus");
}

Text& AddCounter(Object& parent, const Box& box, Sprite icon, Caption value) {
    Object& pill = AddImage(parent, box, Pill()).object();
    const float height = pill.Size().y;
    // The icon is larger than the pill and hangs over its left end. At a height of 60 it is 75
    // wide and centred 15 from the edge, so it reaches to 52.5 and the text starts at 57. Without
    // an icon the text gets the same margin on both sides.
    const float left = icon ? height * 0.95f : height * 0.3f;
    if (icon)
        AddImage(pill, Box::At(Anchor::Left, height * 0.25f, 0, height * 1.25f, height * 1.25f), std::move(icon));
    return AddText(pill, Box::Fill(left, 0, height * 0.3f, 0), std::move(value), {.size = height * 0.6f});
}

Text& AddRibbon(Object& parent, const Box& box, Tone tone, Caption title) {
    Object& plate = AddImage(parent, box, ButtonFace(tone, 48)).object();
    return AddText(plate, Box::Fill(40, 8, 40, kLip + 6), std::move(title), Light(plate.Size().y * 0.48f, tone));
}

Slider& AddProgressBar(Object& parent, const Box& box, Tone tone) {
    Object& track = AddImage(parent, box, Sprites::Rounded(kNavy, 1000)).object();
    const Shades shades = ShadesOf(tone);
    const Sprite fill =
        Sprites::Plates({{{shades.top, shades.bottom}, 1000}, {kWhite.WithAlpha(0.3f), 1000, {8, 3, 8, 0}, 0.36f}});
    auto& slider = track.Add<Slider>();
    // The groove keeps 5 units of the navy track visible around the fill, also when the bar is
    // full.
    slider.fill = AddImage(track.Child("Groove", Box::Fill(5)), Box::Fill(), fill).object();
    return slider;
}

TextInput& AddTextInput(Object& parent, const Box& box, std::string name) {
    Object& root =
        AddImage(parent, box, Sprites::Plates({{ShadesOf(Tone::Cream).lip, 36}, {kWhite, 31, Vec4(5)}})).object();
    const float size = root.Size().y * 0.48f;
    auto& input = root.Add<TextInput>();
    input.name = std::move(name);
    Object& window = root.Child("Window", Box::Fill(34, 8, 34, 8));
    // The label may spill past its box, so the window cuts off a long entry at the margins of the
    // field.
    window.Add<ClipArea>();
    input.label = AddText(window, Box::Fill(), "", Ink(size).Spilling());
    // The caret is a child of the label, so it moves with the text and is clipped with it. The
    // label has to be set first.
    input.caret = AddImage(input.label->object(), Box::Sized(6, size * 1.1f), Well(kBrown, 3)).object();
    return input;
}

Stack& AddRow(Object& parent, const Box& box, float gap) { return AddStack(parent, box, Stack::Direction::Row, gap); }

Stack& AddColumn(Object& parent, const Box& box, float gap) {
    return AddStack(parent, box, Stack::Direction::Column, gap);
}

ScrollView& AddScrollList(Object& parent, const Box& box, float gap, float padding) {
    ScrollView& view = ScrollView::AddTo(parent.Child("ScrollList", box));
    auto& column = view.content->Add<Stack>(Stack::Direction::Column, gap);
    column.fitsContent = true;
    column.paddingStart = column.paddingEnd = padding;
    return view;
}

Image& AddRays(Object& parent, const Box& box, Color tint) {
    Object& holder = parent.Child("Rays", box);
    Image& rays = AddImage(holder, Box::Fill(), "Effects/Rays", tint);
    // The holder keeps the place while its child turns. A full turn takes 40 seconds at an even
    // speed and ends where it began, so the loop shows no jump.
    AddIdleMotion(holder, Clip(40).Roll(rays.object(), {{0, 0}, {40, -360, Ease::Linear}}));
    return rays;
}

Animator& AddBump(Object& object, float scale) {
    auto& animator = object.Add<Animator>();
    // Without blending, a press shows at once. As the trigger works from any state, a second press
    // during the jump starts it again, and the end of the clip leads back to "Normal".
    animator.blendSeconds = 0;
    return animator.State("Normal")
        .State("Pressed", Clip(0.26f).Scale(object, {{0, 1}, {0.1f, scale, Ease::OutQuad}, {0.26f, 1}}))
        .WhenTriggered("Pressed", Animator::kAnyState, "Pressed")
        .WhenFinished("Pressed", "Normal");
}

Animator& AddIdleMotion(Object& object, Clip clip) { return object.Add<Animator>().State("Idle", clip.Looping()); }

Animator& AddPopupMotion(Object& root, Ref<Object> window) {
    root.SetBox(Box::Fill()).Add<Group>();
    auto& animator = root.Add<Animator>();
    animator.blendSeconds = 0;
    // The root fades while only the window changes size, so a backdrop on the root does not shrink
    // with it. On opening, the popup is opaque after 0.1 seconds and the window springs on until
    // 0.32; on closing, it stays opaque for the first 0.08 of 0.2 seconds, so that the start of
    // the shrinking is seen.
    return animator
        .State("Open",
               Clip(0.32f).Fade(root, {{0, 0}, {0.1f, 1}}).Scale(window, {{0, 0.7f}, {0.32f, 1, Ease::OutBack}}))
        .State("Close",
               Clip(0.2f).Fade(root, {{0.08f, 1}, {0.2f, 0}}).Scale(window, {{0, 1}, {0.2f, 0.7f, Ease::InBack}}));
}
