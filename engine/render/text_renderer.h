#pragma once

#include <string>

#include "engine/device/localization.h"
#include "engine/render/renderer.h"

namespace Engine {

// Draws text in the world, aligned at its object.
class TextRenderer final : public Renderer {
public:
    static void Describe(Schema<TextRenderer>& schema);

    // What was set, or else the localised text of the term.
    std::string Text() const;
    void SetText(std::string text);

private:
    Extent LocalExtent() const override;
    void Draw(Painter& painter, Color color) const override;
    const TextLayout& Layout() const;

    std::string _text;
    TextKey _term;
    float _size = 0.3f;
    FontWeight _weight = FontWeight::Bold;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    float _wrapWidth = 0;
    mutable TextLayout _layout;
};

}  // namespace Engine
