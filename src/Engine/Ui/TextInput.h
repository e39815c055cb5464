#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

/// One line of typed text. A click gives it the keyboard; Return, Escape or disabling takes that away.
class TextInput : public Button {
public:
    /// It grows as wide as its text, and moves sideways within its parent, which clips it, to show the caret.
    Ref<Text> label;
    Ref<Object> caret;             ///< A child of the label, blinking where the next character goes.
    std::size_t caretPosition = 0; ///< The number of whole characters before it.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return label->GetText(); }
    /// Puts the caret at the end.
    void SetText(const std::string& text);
    bool HasFocus() const { return focused_; }
    void EndEdit();

    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override { EndEdit(); }
    void OnLateUpdate() override;
    void OnKey(const std::string& key);
    /// Puts `typed` in place of the characters from `from` up to `to`, and the caret behind it.
    void Replace(std::size_t from, std::size_t to, const std::string& typed);
    void FitLabel();
    /// Moves the label as little as it takes to show the caret, and never so far as to uncover its parent.
    void FollowCaret(float caretX);

    bool focused_ = false;
    float scroll_ = 0; ///< How far the label is moved to the left.
};
