#include "app/services/web/json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Zorvik::Platform::JSON {
namespace {

// The length of the JSON escape with which the text begins, or 0.
size_t EscapeLength(std::string_view text) {
    constexpr size_t kUnicodeEscapeLength = 6;
    if (text.size() < 2 || text[0] != '\\') {
        return 0;
    }
    if (text[1] != 'u') {
        return Engine::Contains("\"\\/bfnrt", text.substr(1, 1)) ? 2 : 0;
    }
    const size_t end = std::min(text.find_first_not_of("0123456789ABCDEFabcdef", 2), text.size());
    return end >= kUnicodeEscapeLength ? kUnicodeEscapeLength : 0;
}

void Write(std::string& out, std::monostate) {
    out += "null";
}

void Write(std::string& out, std::integral auto value) {
    out += fmt::format("{}", value);
}

void Write(std::string& out, double value) {
    out += std::isfinite(value) ? fmt::format("{:.15G}", value) : "null";
}

// An escape that is already in the text passes through.
void Write(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const size_t escapeLength = EscapeLength(text);
        const auto byte = static_cast<unsigned char>(text.front());
        if (escapeLength > 0) {
            out += text.substr(0, escapeLength);
        } else if (byte < ' ' || byte == '"' || byte == '\\') {
            out += fmt::format("\\u{:04X}", byte);
        } else {
            out += text.front();
        }
        text.remove_prefix(std::max<size_t>(escapeLength, 1));
    }
    out += '"';
}

template <class Container>
void Write(std::string& out, const std::shared_ptr<const Container>& container) {
    container->Serialize(out);
}

}  // namespace

Node::Node(Array array) : _value(std::make_shared<const Array>(std::move(array))) {}
Node::Node(Object object) : _value(std::make_shared<const Object>(std::move(object))) {}

std::string Node::ToJson() const {
    std::string out;
    Serialize(out);
    return out;
}

void Node::Serialize(std::string& out) const {
    std::visit([&](const auto& value) { Write(out, value); }, _value);
}

std::string Node::ToString() const {
    const auto* text = std::get_if<std::string>(&_value);
    return text ? *text : ToJson();
}

void Array::Serialize(std::string& out) const {
    out += '[';
    for (const char* separator = ""; const Node& item : _items) {
        out += std::exchange(separator, ",");
        item.Serialize(out);
    }
    out += ']';
}

void Object::Serialize(std::string& out) const {
    out += '{';
    for (const char* separator = ""; const auto& [key, value] : _members) {
        out += fmt::format("{}\"{}\":", std::exchange(separator, ","), key);
        value.Serialize(out);
    }
    out += '}';
}

bool Object::KeyOrder::operator()(std::string_view a, std::string_view b) const {
    const auto order = Engine::ToLower(a) <=> Engine::ToLower(b);
    return order != 0 ? order < 0 : a > b;  // Lower case has the higher codes, and comes first.
}

}  // namespace Zorvik::Platform::JSON
