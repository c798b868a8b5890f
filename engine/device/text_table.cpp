/*
 * Merges CSV files into one table of texts. Add matches columns to languages by the header's
 * names, so files may list them in different orders, and SetText gives each new language the next
 * column. Find reads the same columns back, with column 0 as the fallback, so the language met
 * first is the one that fills gaps.
 */
#include "engine/device/text_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/device/csv.h"
#include "engine/scene/data_node.h"

namespace Engine {

void TextTable::Add(std::string_view csv, std::string_view fileName) {
    const std::vector<CsvRow> rows = ParseCsv(csv, fileName);
    if (rows.empty() || rows.front().cells.size() < 2 || rows.front().cells.front() != "Key") {
        throw DataError(fmt::format("{}:1: expected a header such as Key,English", fileName));
    }
    const std::vector<std::string>& header = rows.front().cells;

    // Faults are gathered so that one DataError names them all, a line for each, after the sound
    // rows have gone in.
    std::vector<std::string> faults;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const std::vector<std::string>& cells = row->cells;
        if (cells.size() < 2 || cells.size() > header.size()) {
            faults.push_back(
                fmt::format("{}:{}: expected a key and a text for each language; a text with a comma "
                            "stands in double quotes",
                            fileName, row->line));
            continue;
        }
        // A row may be shorter than the header: the languages it leaves out get no text from it.
        for (size_t column = 1; column < cells.size(); ++column) {
            if (!SetText(cells.front(), header[column], ReplaceAll(cells[column], "\\n", "\n"))) {
                faults.push_back(fmt::format("{}:{}: '{}' already has another text", fileName, row->line, cells[0]));
            }
        }
    }
    if (!faults.empty()) {
        throw DataError(fmt::to_string(fmt::join(faults, "\n")));
    }
}

const std::string* TextTable::Find(std::string_view key, std::string_view language) const {
    const auto entry = _texts.find(key);
    if (entry == _texts.end()) {
        return nullptr;
    }
    // An unknown language gives a column past the end of the row, which the size check skips. An
    // empty text is passed over like a missing one.
    for (const size_t column : {ColumnOf(language), size_t{0}}) {
        if (column < entry->second.size() && !entry->second[column].empty()) {
            return &entry->second[column];
        }
    }
    return nullptr;
}

// Gives the number of languages when the language is not known, which SetText takes as the column
// to add.
size_t TextTable::ColumnOf(std::string_view language) const {
    return static_cast<size_t>(std::ranges::find(_languages, language) - _languages.begin());
}

bool TextTable::SetText(const std::string& key, const std::string& language, std::string text) {
    const size_t column = ColumnOf(language);
    if (column == _languages.size()) {
        _languages.push_back(language);
    }
    std::vector<std::string>& texts = _texts[key];
    // Rows grow only as far as their last text, so they can be shorter than the list of languages.
    texts.resize(std::max(texts.size(), column + 1));
    // The same text given twice is accepted; a different one leaves the first in place.
    if (!texts[column].empty() && texts[column] != text) {
        return false;
    }
    texts[column] = std::move(text);
    return true;
}

}  // namespace Engine
