#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A fault in a data or settings file; its text begins with the file and line.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A piece of a parsed YAML file that knows where it came from. Asking it for what it is not throws a DataError.
class DataNode {
public:
    enum class Kind { Nothing, Scalar, List, Map };

    // `!include folder/name` stands for the content of folder/name.yaml below `includeRoot`.
    static DataNode Parse(const std::string& text, std::string fileName, const std::filesystem::path& includeRoot = {});
    static DataNode Load(const std::filesystem::path& file, const std::filesystem::path& includeRoot = {});

    bool IsNothing() const { return _kind == Kind::Nothing; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }

    // Both are in file order, and empty for a node that is nothing. Each entry of a map knows its key.
    const std::vector<DataNode>& Items() const;
    const std::vector<DataNode>& Entries() const;
    const std::string& Key() const { return _key; }

    const DataNode* Find(std::string_view key) const;
    const DataNode& Require(std::string_view key) const;

    // Fails on any other key, so that a misspelt one is never passed over.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    // A piece of this node's text read as YAML of its own, at this node's place.
    DataNode Fragment(const std::string& text) const;

    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class DataParser;

    Kind _kind = Kind::Nothing;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<DataNode> _children;
};

}  // namespace Engine
