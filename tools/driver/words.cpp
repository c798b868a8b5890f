/*
 * Splits a script's line into words once, in the constructor, and then gives them out and removes
 * them. Most readers take from the front; the two Trailing ones take from the back, and so have to
 * be called before Rest. Words remember whether they were quoted, which keeps quoted text from
 * being taken for a keyword, a trailing number or a size.
 */
#include "tools/driver/words.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "tools/driver/driver.h"

namespace Tools {

Words::Words(std::string_view line) {
    // A "#" ends the line only where a word would begin: "a#b" is one word, and a quoted "#1" is
    // kept. So `tap "Start game" # go` gives two words, tap and Start game.
    for (line = Engine::Trim(line); !line.empty() && !line.starts_with('#'); line = Engine::Trim(line)) {
        const bool quoted = line.starts_with('"');
        line.remove_prefix(quoted ? 1 : 0);
        const size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == line.npos) {
            throw Failure("a quote is left open");
        }
        _words.push_back({std::string(line.substr(0, end)), quoted});
        // Skips the closing quote or the blank as well. If no blank follows, the word reaches to
        // the end of the line.
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
}

std::string Words::Word() {
    if (_words.empty()) {
        throw Failure("the line ends too soon");
    }
    std::string word = std::move(_words.front().text);
    _words.erase(_words.begin());
    return word;
}

float Words::Number() {
    const std::string word = Word();
    const auto number = Engine::ParseNumber<float>(word);
    // Infinity and not-a-number are refused too, as they would upset waits and comparisons further
    // on.
    if (!number || !std::isfinite(*number)) {
        throw Failure(fmt::format("expected a number, not '{}'", word));
    }
    return *number;
}

Engine::Vec2 Words::Place() {
    // The braces matter: they evaluate from left to right, so x is read before y. Between
    // parentheses the order would not be fixed.
    return {Number(), Number()};
}

bool Words::Accept(std::string_view word) {
    const bool isNext = !_words.empty() && !_words.front().quoted && _words.front().text == word;
    if (isNext) {
        Word();
    }
    return isNext;
}

bool Words::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") {
        throw Failure(fmt::format("expected on or off, not '{}'", word));
    }
    return word == "on";
}

std::optional<float> Words::TrailingNumber() {
    // The only word left is what the command is about, so "until 5" looks for the text 5.
    if (_words.size() < 2 || _words.back().quoted) {
        return std::nullopt;
    }
    const auto number = Engine::ParseNumber<float>(_words.back().text);
    if (number) {
        _words.pop_back();
    }
    return number;
}

std::optional<Engine::Vec2> Words::TrailingSize() {
    if (_words.size() < 2 || _words.back().quoted) {
        return std::nullopt;
    }
    const std::string& text = _words.back().text;
    // "420x1150" is cut at 3 into 420 and 1150. A word such as "box" also has an x, but its parts
    // are no numbers, so it is left in place.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto width = Engine::ParseNumber<float>(text.substr(0, cross));
    const auto height = Engine::ParseNumber<float>(text.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1) {
        return std::nullopt;
    }
    // Only now is the word removed; `text` refers to it and is not valid after this.
    _words.pop_back();
    return Engine::Vec2(*width, *height);
}

std::string Words::Rest() {
    // The first word is demanded, so an empty rest throws. Runs of blanks between unquoted words
    // shrink to one space, while those within quotes are kept.
    std::string rest = Word();
    while (!_words.empty()) {
        rest += " " + Word();
    }
    return rest;
}

void Words::ExpectEnd() const {
    if (!_words.empty()) {
        throw Failure(fmt::format("'{}' is one word too many", _words.front().text));
    }
}

}  // namespace Tools
