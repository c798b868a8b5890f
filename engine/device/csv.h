#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

// Cells are parted by commas. One that holds a comma or a line break stands in double quotes, with its own quotes
// doubled. Empty lines and those that begin with # are passed over. A fault is a DataError that names file and line.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName);

}  // namespace Engine
