#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/TextLayout.h"

struct TextStyle {
    float size = 48; ///< Of an em, at most: a text shrinks until it fits its rectangle.
    Color color;
    Color outline = kClear;
    float outlineWidth = 0.085f; ///< In ems.
    Align align = Align::Center;
    Overflow overflow = Overflow::Shrink;

    TextStyle Aligned(Align value) const { return {size, color, outline, outlineWidth, value, overflow}; }
    TextStyle Wrapped() const { return {size, color, outline, outlineWidth, align, Overflow::Wrap}; }
    TextStyle Cut() const { return {size, color, outline, outlineWidth, align, Overflow::Cut}; }
    TextStyle Spilling() const { return {size, color, outline, outlineWidth, align, Overflow::Spill}; }
};

/// Plain text, fitted into its object's rectangle. A caption made from terms follows the language.
class Text : public Graphic {
public:
    Text(Caption caption, const TextStyle& style);

    const std::string& GetText() const { return words_; }
    void SetText(Caption caption);
    void SetStyle(const TextStyle& style);
    /// As it is drawn now, in the object's space.
    const TextLayout& Layout();

    void Paint(Painter& painter) override;

private:
    void OnCreate() override;
    void Refresh();

    Caption caption_;
    std::string words_;
    TextStyle style_;
    std::optional<TextLayout> layout_;
    Rect laidOutIn_;
};
