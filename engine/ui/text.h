#pragma once

#include <string>

#include "engine/device/localization.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/theme.h"

namespace Engine {

enum class TextFit { None, Width, Height };
ENUM_NAMES(TextFit, None, Width, Height);

// Writes a `term` in the current language, or a literal `text`. It wraps at its rectangle's width, and shrinks if it
// would still not fit. With `fit` it makes its Rect as wide, or as tall, as it needs.
class Text final : public Graphic, public IFitsRect {
public:
    static void Describe(Schema<Text>& schema);

    Text();

    // What is shown. Setting a text drops the term, and the other way round.
    const std::string& GetText() const;
    void SetText(std::string text);
    void SetTerm(std::string key);

    // Where the letters are when it is drawn in a box.
    Box LettersIn(const Box& box) const;

    void Draw(Painter& painter, const Box& box) override;
    void Fit() override;

private:
    // For data, whose keys are checked.
    void SetTermKey(const TextKey& term) { SetTerm(term.key); }
    const TextLayout& LaidOut(Vec2 room) const;

    std::string _text;
    TextKey _term;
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
