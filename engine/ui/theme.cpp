/*
 * Looks up named text styles and the default text colour in the current world's data.
 */
#include "engine/ui/theme.h"

#include "engine/scene/world.h"

namespace Engine {

void ThemeStyle::Read(const DataNode& node, const Reader&) {
    const DataNode* style = World::Current().Data().Document("ui/theme", ".yaml").Require("styles").Find(node.Text());
    // An unknown style name is reported as an error in the data, with no fallback to the defaults.
    if (!style) {
        node.Fail("the theme has no style '" + node.Text() + "'");
    }
    style->AllowKeys({"size", "weight"});
    size = style->Require("size").Float();
    weight = ReadData<FontWeight>(style->Require("weight"));
}

Color ThemeTextColor() {
    return World::Current().Data().RequireThemeColor("text");
}

}  // namespace Engine
