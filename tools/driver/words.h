#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Tools {

// The words of a script's line, taken from left to right. Double quotes make one word of several. Asking for what is
// not there throws a Failure.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }
    std::string Word();
    float Number();
    Engine::Vec2 Place();

    // Takes the next word if it is this one.
    bool Accept(std::string_view word);

    // "on" or "off".
    bool Switch();

    // Takes the last word if it is an unquoted number, and not the only word left.
    std::optional<float> TrailingNumber();
    // Takes the last word if it is a size such as 420x1150, and not the only word left.
    std::optional<Engine::Vec2> TrailingSize();

    // All that is left, joined by spaces.
    std::string Rest();
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    std::vector<Token> _words;
};

}  // namespace Tools
