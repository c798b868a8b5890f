#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The trees that request bodies are built from. Their written form is signed, so it is fixed to the byte.
namespace Zorvik::Platform::JSON {

class Array;
class Object;

// One value; null by default. An array or object equals only copies of the same node.
class Node {
public:
    Node() = default;
    Node(bool value) : _value(value) {}
    Node(std::integral auto value) : _value(static_cast<long long>(value)) {}
    Node(double value) : _value(value) {}
    Node(const char* text) : _value(std::string(text)) {}
    Node(std::string text) : _value(std::move(text)) {}
    Node(Array array);
    Node(Object object);

    // Without spaces or line breaks.
    std::string ToJson() const;
    void Serialize(std::string& out) const;

    // As ToJson, but a text stands as it is.
    std::string ToString() const;

    bool operator==(const Node&) const = default;

private:
    std::variant<std::monostate, bool, long long, double, std::string, std::shared_ptr<const Array>,
                 std::shared_ptr<const Object>>
        _value;
};

class Array {
public:
    Array() = default;
    Array(std::initializer_list<Node> items) : _items(items) {}

    void Add(Node item = {}) { _items.push_back(std::move(item)); }
    void Serialize(std::string& out) const;

private:
    std::vector<Node> _items;
};

// Keys are written unescaped, in alphabetical order; case decides only between keys that differ in nothing else.
class Object {
public:
    Object() = default;
    Object(std::initializer_list<std::pair<const std::string, Node>> members) : _members(members) {}

    void Set(const std::string& key, Node value = {}) { _members.insert_or_assign(key, std::move(value)); }
    void Remove(const std::string& key) { _members.erase(key); }
    void Serialize(std::string& out) const;

private:
    struct KeyOrder {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::map<std::string, Node, KeyOrder> _members;
};

}  // namespace Zorvik::Platform::JSON
