#include "robot/link/utilities/encoding.h"

namespace Zorvik::Utilities {
namespace {

// The bytes of one character, or as many of them as were sound.
struct Sequence {
    std::string_view bytes;
    bool isValid;
};

Sequence FirstSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0xC2 || lead > 0xF4) {
        return {text.substr(0, 1), lead < 0x80};
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;

    // The second byte's narrower ranges shut out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    std::size_t taken = 1;
    for (; taken < length && taken < text.size(); ++taken) {
        const auto byte = static_cast<unsigned char>(text[taken]);
        if (byte < low || byte > high) {
            break;
        }
        low = 0x80;
        high = 0xBF;
    }
    return {text.substr(0, taken), taken == length};
}

std::string ReplaceCharacters(std::string_view text, std::size_t longestKept, std::string_view replacement) {
    std::string result;
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        result += sequence.isValid && sequence.bytes.size() <= longestKept ? sequence.bytes : replacement;
        text.remove_prefix(sequence.bytes.size());
    }
    return result;
}

}  // namespace

std::string RepairUtf8(std::string_view text) {
    return ReplaceCharacters(text, 4, "\uFFFD");
}

std::string ToAscii(std::string_view text) {
    return ReplaceCharacters(text, 1, "?");
}

}  // namespace Zorvik::Utilities
