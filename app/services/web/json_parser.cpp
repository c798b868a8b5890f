#include "app/services/web/json_parser.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Zorvik::Platform::JSON {
namespace {

// In the order of their tokens, from LBracket on.
constexpr std::string_view kMarks = "[]{},:";
constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kWordEnds = "[]{},:\" \t\r\n";

// Keeps a hostile text from using up the stack.
constexpr int kMaxDepth = 64;

[[noreturn]] void Fail(std::string_view text) {
    throw std::invalid_argument(fmt::format("Invalid JSON at \"{}\"", text));
}

template <class T>
T NumberIn(std::string_view text) {
    const std::optional<T> number = Engine::ParseNumber<T>(text);
    if (!number) {
        Fail(text);
    }
    return *number;
}

}  // namespace

Token Lexer::Next() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kSpaces), _rest.size()));
    if (_rest.empty()) {
        return Take(Token::Eof, 0);
    }
    if (const size_t mark = kMarks.find(_rest.front()); mark != std::string_view::npos) {
        return Take(static_cast<Token>(static_cast<size_t>(Token::LBracket) + mark), 1);
    }
    if (_rest.front() == '"') {
        return TakeString();
    }
    const std::string_view word = _rest.substr(0, _rest.find_first_of(kWordEnds));
    if (word.find_first_not_of("0123456789+-.eE") != std::string_view::npos) {
        return Take(Token::Symbol, word.size());
    }
    return Take(word.find_first_of(".eE") == std::string_view::npos ? Token::Int : Token::Float, word.size());
}

Token Lexer::Take(Token token, size_t length) {
    _text = _rest.substr(0, length);
    _rest.remove_prefix(length);
    return token;
}

Token Lexer::TakeString() {
    for (size_t end = 1; end < _rest.size(); end += _rest[end] == '\\' ? 2 : 1) {
        if (_rest[end] == '"') {
            _text = _rest.substr(1, end - 1);
            _rest.remove_prefix(end + 1);
            return Token::String;
        }
    }
    Fail(_rest);
}

Node Parser::Parse() {
    _token = _lexer.Next();
    Node value = ParseValue(0);
    Expect(Token::Eof);
    return value;
}

Node Parser::ParseValue(int depth) {
    if (depth > kMaxDepth) {
        Fail(_lexer.Text());
    }
    if (Accept(Token::LBracket)) {
        return ParseArray(depth + 1);
    }
    if (Accept(Token::LBrace)) {
        return ParseObject(depth + 1);
    }
    Node scalar = ParseScalar();
    _token = _lexer.Next();
    return scalar;
}

Node Parser::ParseScalar() {
    const std::string_view text = _lexer.Text();
    if (_token == Token::String) {
        return std::string(text);
    }
    if (_token == Token::Int) {
        return NumberIn<long long>(text);
    }
    if (_token == Token::Float) {
        return NumberIn<double>(text);
    }
    if (text != "true" && text != "false" && text != "null") {
        Fail(text);
    }
    return text == "null" ? Node() : Node(text == "true");
}

Array Parser::ParseArray(int depth) {
    Array array;
    if (!Accept(Token::RBracket)) {
        do {
            array.Add(ParseValue(depth));
        } while (Accept(Token::Comma));
        Expect(Token::RBracket);
    }
    return array;
}

Object Parser::ParseObject(int depth) {
    Object object;
    if (!Accept(Token::RBrace)) {
        do {
            const std::string key(_lexer.Text());
            Expect(Token::String);
            Expect(Token::Colon);
            object.Set(key, ParseValue(depth));
        } while (Accept(Token::Comma));
        Expect(Token::RBrace);
    }
    return object;
}

bool Parser::Accept(Token token) {
    if (_token != token) {
        return false;
    }
    _token = _lexer.Next();
    return true;
}

void Parser::Expect(Token token) {
    if (!Accept(token)) {
        Fail(_lexer.Text());
    }
}

}  // namespace Zorvik::Platform::JSON
