#pragma once

#include "engine/core/color.h"
#include "engine/render/text_layout.h"

namespace Engine {

class DataNode;
struct Reader;

// One of the `styles` of ui/theme.yaml, by name.
struct ThemeStyle {
    float size = 28;
    FontWeight weight = FontWeight::Medium;

    void Read(const DataNode& node, const Reader& reader);
};

// What texts and icons have unless they are given another.
Color ThemeTextColor();

}  // namespace Engine
