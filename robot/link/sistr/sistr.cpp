/*
 * Writes and reads control strings. ParseSistr checks the frame of a text first, then leaves the
 * part between the parentheses to ParsePairs. A failed check is logged and gives nullopt, so the
 * caller gets a whole result or none.
 */
#include "robot/link/sistr/sistr.h"

#include <algorithm>

#include "engine/core/text.h"
#include "robot/link/debug/dlog.h"

namespace Zorvik::Sistrs {
namespace {

namespace DLog = Debug::DLog;

std::optional<SistrData> ParsePairs(std::string_view text) {
    SistrData data;
    // The semicolon after the last pair may leave an empty piece, which is skipped. Empty
    // parentheses give an empty list, not an error.
    for (const std::string& piece : Engine::Split(text, ';')) {
        if (piece.empty()) {
            continue;
        }
        // The first equals sign divides, so a value may hold more of them: k=a=b gives the key k
        // and the value a=b.
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            DLog::Error("Could not build Sistr, arg is not of the right format: {}", piece);
            return std::nullopt;
        }
        // A key that comes again keeps its place, with the later value.
        std::string key = piece.substr(0, equals);
        std::string value = piece.substr(equals + 1);
        const auto same = std::ranges::find(data, key, &SistrData::value_type::first);
        if (same == data.end()) {
            data.emplace_back(std::move(key), std::move(value));
        } else {
            same->second = std::move(value);
        }
    }
    return data;
}

}  // namespace

// The pointer leads into `data`, so it is good only while `data` lives unchanged.
const std::string* FindValue(const SistrData& data, std::string_view key) {
    const auto found = std::find_if(data.begin(), data.end(), [key](const auto& pair) { return pair.first == key; });
    return found == data.end() ? nullptr : &found->second;
}

std::string SistrFactory::MakeSistr(char type, std::string_view name, const SistrData& data) {
    std::string pairs;
    for (const auto& [key, value] : data) {
        // The last pair gets its semicolon too, as in b:setlogs(enable=1;), and no pairs give
        // b:setlogs().
        pairs += fmt::format("{}={};", key, value);
    }
    return fmt::format("{}:{}({})", type, name, pairs);
}

std::optional<ParsedSistr> SistrFactory::ParseSistr(std::string_view text) {
    // Comes first, because the next check reads text[1].
    if (text.size() < 2) {
        DLog::Error("Could not build Sistr. Sistr string should have more than one character");
        return std::nullopt;
    }
    if (text[1] != ':') {
        DLog::Error("Could not build Sistr, second character should be ':'");
        return std::nullopt;
    }
    const std::size_t open = text.find('(', 2);
    if (open == std::string_view::npos || std::count(text.begin(), text.end(), '(') != 1) {
        DLog::Error("Could not build Sistr, split by open parenthesis should have length 2");
        return std::nullopt;
    }
    if (!text.ends_with(')')) {
        DLog::Error("Could not build Sistr, args string is missing closing parenthesis");
        return std::nullopt;
    }
    // The checks above put `open` before the closing parenthesis, so the length cannot fall below
    // 0. In b:x(k=v;) `open` is 3 and the size 9, which takes 4 characters: k=v;.
    auto data = ParsePairs(text.substr(open + 1, text.size() - open - 2));
    if (!data) {
        return std::nullopt;
    }
    return ParsedSistr{text[0], std::string(text.substr(2, open - 2)), std::move(*data)};
}

}  // namespace Zorvik::Sistrs
