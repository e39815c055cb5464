#include "Engine/Ui/TextInput.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Locale.h"

void TextInput::OnClick() {
    focused_ = interactable;
    Button::OnClick();
}

void TextInput::EndEdit() {
    if (std::exchange(focused_, false))
        onEndEdit.Raise(GetText());
}

void TextInput::OnEnable() {
    Listen(Input::OnKey, &TextInput::OnKey);
    Listen(Input::OnText, [this](const std::string& typed) {
        if (focused_)
            Change(GetText() + typed);
    });
}

void TextInput::OnLateUpdate() {
    caret->SetActive(focused_ && glm::fract(Clock::RealNow()) < 0.6);
    if (focused_)
        caret->SetAnchoredPosition({label->Layout().end.x + caret->Size().x, 0});
}

void TextInput::OnKey(const std::string& key) {
    if (key == "Return" || key == "Escape") {
        EndEdit();
    } else if (key == "Backspace" && focused_) {
        const auto graphemes = Locale::SplitGraphemes(GetText());
        std::string shorter;
        for (std::size_t i = 0; i + 1 < graphemes.size(); ++i)
            shorter += graphemes[i].text;
        Change(shorter);
    }
}

void TextInput::Change(const std::string& text) {
    SetText(text);
    onValueChanged.Raise(text);
}
