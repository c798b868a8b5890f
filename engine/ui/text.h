#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

// One of the `styles` of ui/theme.yaml, by name.
struct ThemeStyle {
    float size = 28;
    FontWeight weight = FontWeight::Medium;

    void Read(const DataNode& node, const Reader& reader);
};

enum class TextFit { None, Width, Height };
ENUM_NAMES(TextFit, None, Width, Height);

// Writes a `term` in the current language, or a literal `text`. It wraps at its rectangle's width, and shrinks if it
// would still not fit. With `fit` it makes its Rect as wide, or as tall, as it needs.
class Text final : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text();

    // What is shown. Setting a text drops the term, and the other way round.
    std::string GetText() const;
    void SetText(std::string text);
    void SetTerm(std::string key);

    // Where the letters are when it is drawn in a box.
    Box LettersIn(const Box& box) const;

    void Draw(Painter& painter, const Box& box) override;
    void Fit() override;

private:
    const TextLayout& LaidOut(Vec2 room) const;

    std::string _text;
    std::string _term;
    ThemeStyle _style;

    // Above 0, it stands in for the style's.
    float _size = 0;

    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = true;
    TextFit _fit = TextFit::None;
    mutable TextLayout _layout;
};

}  // namespace Engine
