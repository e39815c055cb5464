/*
 * Edits the label's text by whole graphemes while focused. Key and text events change the text or
 * caretPosition at once; the late update then resizes the label, places the caret and scrolls, so
 * these follow the latest text whoever changed it. Typing and deleting pass through Replace, which
 * raises onValueChanged, while SetText does not.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Locale.h"

namespace {

std::size_t LengthOf(const std::string& text) { return Locale::SplitGraphemes(text).size(); }

} // namespace

void TextInput::SetText(const std::string& text) {
    label->SetText(text);
    caretPosition = LengthOf(text);
}

void TextInput::OnClick() {
    focused_ = interactable;
    Button::OnClick();
}

void TextInput::EndEdit() {
    // Focus is cleared before the event, so a second call, even from a listener, raises nothing.
    if (std::exchange(focused_, false))
        onEndEdit.Raise(GetText());
}

void TextInput::OnEnable() {
    Listen(Input::OnKey, &TextInput::OnKey);
    Listen(Input::OnText, [this](const std::string& typed) {
        if (focused_)
            Replace(caretPosition, caretPosition, typed);
    });
}

void TextInput::OnLateUpdate() {
    caret->SetActive(focused_ && glm::fract(Clock::RealNow()) < 0.6);
    FitLabel();
    // Read after FitLabel, since a new width makes the label lay itself out again.
    const TextLayout& layout = label->Layout();
    const float caretX = layout.CaretX(caretPosition, caret->Size().x);
    caret->SetAnchoredPosition({caretX, 0});
    FollowCaret(caretX);
}

void TextInput::FitLabel() {
    Object& object = label->object();
    const TextLayout& layout = label->Layout();
    const float start = layout.glyphs.empty() ? layout.end.x : layout.glyphs.front().pen.x;
    // Room for the caret on either side.
    const float width = std::max(layout.end.x - start + 4 * caret->Size().x, object.Parent()->Size().x);
    if (width != object.Size().x)
        object.SetSize({width, object.Size().y});
}

void TextInput::FollowCaret(float caretX) {
    Object& object = label->object();
    const float view = object.Parent()->Size().x;
    const float half = caret->Size().x / 2;
    const float slack = (object.Size().x - view) / 2;
    // With a view of 200, a caret 4 wide at 150 and a scroll of 0, the range is 52 to 248, so the
    // scroll becomes 52.
    scroll_ = std::clamp(scroll_, caretX + half - view / 2, caretX - half + view / 2);
    // The slack is not negative, because FitLabel has made the label at least as wide as its
    // parent; std::clamp needs its bounds in order.
    scroll_ = std::clamp(scroll_, -slack, slack);
    object.SetAnchoredPosition({-scroll_, object.AnchoredPosition().y});
}

void TextInput::OnKey(const std::string& key) {
    if (!focused_)
        return;
    const std::size_t length = LengthOf(GetText());
    if (key == "Return" || key == "Escape")
        EndEdit();
    else if (key == "Backspace" && caretPosition > 0)
        Replace(caretPosition - 1, caretPosition, "");
    else if (key == "Delete" && caretPosition < length)
        Replace(caretPosition, caretPosition + 1, "");
    else if (key == "Left" && caretPosition > 0)
        --caretPosition;
    else if (key == "Right" && caretPosition < length)
        ++caretPosition;
    else if (key == "Home" || key == "End")
        caretPosition = key == "Home" ? 0 : length;
}

void TextInput::Replace(std::size_t from, std::size_t to, const std::string& typed) {
    std::string before;
    std::string after;
    for (std::size_t i = 0; const auto& character : Locale::SplitGraphemes(GetText())) {
        if (i < from || i >= to)
            (i < from ? before : after) += character.text;
        ++i;
    }
    const std::string text = before + typed + after;
    label->SetText(text);
    // Counted over the joined string, because a typed combining mark merges with the character
    // before it: "e" plus an accent is one, not two.
    caretPosition = LengthOf(before + typed);
    onValueChanged.Raise(text);
}
