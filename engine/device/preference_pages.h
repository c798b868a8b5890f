#pragma once

#include <filesystem>

#include "engine/device/preferences.h"

namespace Engine {

// Adds the keys and values that the pages of a store's table still hold, as far as each page can be read, to those
// found: without the file's header or its list of tables, which the table is known without, since it is ours (a key of
// text and a value of one of three types, without row ids). A page may be one that was freed, and hold an older value.
// A file larger than any store of ours is not read.
void ReadPreferencePages(const std::filesystem::path& file, PreferenceMap& found);

}  // namespace Engine
