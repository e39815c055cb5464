#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

/// One line of typed text. A click gives it the keyboard; Return, Escape or disabling takes that away.
class TextInput : public Button {
public:
    Ref<Text> label;
    Ref<Object> caret; ///< A child of the label, blinking where the next character goes.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return label->GetText(); }
    void SetText(const std::string& text) { label->SetText(text); }
    bool HasFocus() const { return focused_; }
    void EndEdit();

    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override { EndEdit(); }
    void OnLateUpdate() override;
    void OnKey(const std::string& key);
    void Change(const std::string& text);

    bool focused_ = false;
};
