#pragma once

#include <string>
#include <string_view>

#include "app/services/web/json.h"

// Reads the trees of json.h back from text, which has to outlive the reader. Faults throw std::invalid_argument.
namespace Zorvik::Platform::JSON {

enum class Token { Symbol, Int, Float, String, LBracket, RBracket, LBrace, RBrace, Comma, Colon, Eof };

class Lexer {
public:
    explicit Lexer(std::string_view text) : _rest(text) {}

    Token Next();

    // That of the last token. A string is without its quotes and keeps its escapes, which writing passes through.
    std::string_view Text() const { return _text; }

private:
    Token Take(Token token, size_t length);
    Token TakeString();

    std::string_view _rest;
    std::string_view _text;
};

class Parser {
public:
    explicit Parser(std::string_view text) : _lexer(text) {}

    // The one value that the text holds.
    Node Parse();

private:
    Node ParseValue(int depth);
    Node ParseScalar();
    Array ParseArray(int depth);
    Object ParseObject(int depth);
    bool Accept(Token token);
    void Expect(Token token);

    Lexer _lexer;
    Token _token = Token::Eof;
};

}  // namespace Zorvik::Platform::JSON
