#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

// One of the `styles` of ui/theme.yaml, by name.
struct ThemeStyle {
    float size = 28;
    int weight = 1;

    void Read(const DataNode& node, const Reader& reader);
};

// The key of a text in the localization table.
struct Term {
    std::string key;

    void Read(const DataNode& node, const Reader& reader);
};

// Writes a `term` in the current language, or a literal `text`. It wraps at its rectangle's width, and shrinks if it
// would still not fit. With `fit` it makes its Rect as wide, or as tall, as it needs.
class Text final : public Graphic {
public:
    enum class Fitting { None, Width, Height };

    static void Describe(Schema<Text>& schema);

    Text();

    // What is shown. Setting a text drops the term, and the other way round.
    const std::string& GetText() const;
    void SetText(std::string text);
    void SetTerm(std::string key);

    // Where the letters are within a box of its object's space.
    Box LettersIn(const Box& box) const;

    void Draw(Painter& painter, const Box& box, float alpha) override;
    void Fit() override;

private:
    std::string _text;
    Term _term;
};

ENUM_NAMES(Text::Fitting, None, Width, Height);

}  // namespace Engine
