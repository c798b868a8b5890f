/*
 * Reads CSV in one pass, cutting what it has read off the front of a view. Rows goes line by line,
 * Row takes the cells of one line, and QuotedCell may run over several. The line number is kept in
 * step throughout, for the rows and for errors.
 */
#include "engine/device/csv.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/data_node.h"

namespace Engine {
namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view fileName) : _rest(text), _fileName(fileName) {}

    std::vector<CsvRow> Rows() {
        Skip("\xEF\xBB\xBF");  // The byte-order mark that spreadsheets write.
        std::vector<CsvRow> rows;
        while (!_rest.empty()) {
            if (Skip("#")) {
                TakeUntil("\n");
            } else if (!_rest.starts_with('\n') && !_rest.starts_with('\r')) {
                rows.push_back(Row());
            }
            // "\r\n" is tried first, as taking the "\r" alone would count the line twice. An
            // unquoted cell stops only at a comma, a line break or the end, so just a closing
            // quote can have anything else behind it.
            if (!Skip("\r\n") && !Skip("\n") && !Skip("\r") && !_rest.empty()) {
                Fail("expected a comma or the end of the line after the closing quote");
            }
            ++_line;
        }
        return rows;
    }

private:
    CsvRow Row() {
        // The line is noted before the cells are read, so a row that spans lines carries the
        // number of its first.
        CsvRow row{.line = _line};
        do {
            row.cells.push_back(Skip("\"") ? QuotedCell() : std::string(TakeUntil(",\r\n")));
        } while (Skip(","));
        return row;
    }

    std::string QuotedCell() {
        std::string cell(TakeUntil("\""));
        // A doubled quote stands for one: after the opening quote, a""b" gives a"b. Only a single
        // quote ends the cell.
        while (Skip("\"\"")) {
            cell += '"';
            cell += TakeUntil("\"");
        }
        if (!Skip("\"")) {
            Fail("the quote is never closed");
        }
        // Added once the cell is closed, so an unclosed quote is reported at the line where its
        // cell began.
        _line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    bool Skip(std::string_view prefix) {
        const bool found = _rest.starts_with(prefix);
        _rest.remove_prefix(found ? prefix.size() : 0);
        return found;
    }

    std::string_view TakeUntil(std::string_view stops) {
        // With no stop ahead, the position is npos and the rest of the text is taken.
        const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    [[noreturn]] void Fail(std::string_view message) const {
        throw DataError(fmt::format("{}:{}: {}", _fileName, _line, message));
    }

    std::string_view _rest;
    std::string_view _fileName;
    int _line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName) {
    return CsvParser(text, fileName).Rows();
}

}  // namespace Engine
