/*
 * Turns YAML text into a tree of nodes that know their file and line, so a wrong read later can
 * say where the fault is. The parser lets yaml-cpp load the text, then copies its tree from the
 * root down, writing out aliases, reading included files in place and joining merged maps. Limits
 * on bytes, depth and values stop the copying with an error. The accessors then check a node's
 * content at each call and throw a DataError on a mismatch.
 */
#include "engine/scene/data_node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/regular_file.h"
#include "engine/core/text.h"

namespace Engine {

// Turns yaml-cpp's tree into ours, which is much quicker to walk.
class DataParser {
public:
    // Counts the values of a file and of what it includes, each use of an alias in full.
    struct Budget {
        int values = 0;
    };

    // The depth comes in by value and the budget by reference: an included file starts as deep as
    // the node that names it and adds to the same total. A file that includes itself therefore
    // ends at a limit.
    DataParser(std::string fileName, std::filesystem::path includeRoot, int depth, Budget& budget)
        : _file(std::make_shared<std::string>(std::move(fileName))),
          _includeRoot(std::move(includeRoot)),
          _depth(depth),
          _budget(budget) {}

    // With a line given, the whole text counts as standing on it.
    DataNode Parse(const std::string& text, std::optional<int> line = std::nullopt) {
        _fixedLine = line;
        if (text.size() > kMaxBytes) {
            YAML::Mark limit;
            // Newlines before the limit give a line counted from 0, as in yaml-cpp's own marks; At
            // adds the 1.
            limit.line = static_cast<int>(std::count(text.begin(), text.begin() + kMaxBytes, '\n'));
            At(limit).Fail(fmt::format("expected a file of at most {} KB", kMaxBytes / 1024));
        }
        // DeepRecursion derives from YAML::Exception and so must be caught first. A DataError
        // thrown by Convert is neither, and passes through with its own place.
        try {
            return Convert(YAML::Load(text));
        } catch (const YAML::DeepRecursion& error) {
            // Its own message speaks of a bad file.
            At(error.mark).Fail(kTooDeep);
        } catch (const YAML::Exception& error) {
            At(error.mark).Fail(error.msg);
        }
    }

    static DataNode Load(const std::filesystem::path& file, const std::filesystem::path& includeRoot, int depth,
                         Budget& budget) {
        std::error_code error;
        const std::optional<std::string> text = ReadRegularFile(file, error, kMaxBytes);
        if (error == FileError::TooLarge) {
            throw DataError(fmt::format("{}:1: expected a file of at most {} KB", file.string(), kMaxBytes / 1024));
        }
        if (!text) {
            throw DataError(fmt::format("{}: the file cannot be read: {}", file.string(), error.message()));
        }
        return DataParser(file.string(), includeRoot, depth, budget).Parse(*text);
    }

private:
    // An alias or an include can name what holds it.
    static constexpr int kMaxDepth = 100;
    static constexpr std::string_view kTooDeep = "nested too deeply";
    // Far above what any of our files needs, and far below what would take the memory of a phone.
    static constexpr size_t kMaxBytes = 1024 * 1024;
    // Aliases multiply: five levels of lists, each naming the one below ten times, make 100,000
    // values at the bottom alone from a few short lines.
    static constexpr int kMaxValues = 100'000;

    DataNode At(const YAML::Mark& mark) const {
        DataNode node;
        node._file = _file;
        node._line = _fixedLine.value_or(std::max(mark.line + 1, 1));
        return node;
    }

    // A null value matches none of the branches and stays Nothing, which the accessors treat as an
    // empty list or map.
    DataNode Convert(const YAML::Node& yaml) {
        DataNode node = At(yaml.Mark());
        if (++_depth > kMaxDepth) {
            node.Fail(kTooDeep);
        }
        // An alias's values stand where its anchor does, so the furthest line read is where the file went too far.
        _furthestLine = std::max(_furthestLine, node._line);
        if (++_budget.values > kMaxValues) {
            node._line = _furthestLine;
            node.Fail(fmt::format("expected at most {} values, counting each use of an alias in full", kMaxValues));
        }
        // The root of the included file replaces this node whole, with its file and line, so
        // faults found later point into that file.
        if (yaml.IsScalar() && yaml.Tag() == "!include") {
            node = Include(node, yaml.Scalar());
        } else if (yaml.IsScalar()) {
            node._kind = DataNode::Kind::Scalar;
            node._text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node._kind = DataNode::Kind::List;
            for (const YAML::Node& item : yaml) {
                node._children.push_back(Convert(item));
            }
        } else if (yaml.IsMap()) {
            ConvertMap(yaml, node);
        }
        --_depth;
        return node;
    }

    DataNode Include(const DataNode& at, const std::string& name) const {
        const auto file = _includeRoot / (name + ".yaml");
        // An empty root turns includes off; otherwise the name would be looked up from the working
        // directory.
        if (_includeRoot.empty() || !std::filesystem::exists(file)) {
            at.Fail(fmt::format("there is no file {}.yaml to include", name));
        }
        return Load(file, _includeRoot, _depth, _budget);
    }

    void ConvertMap(const YAML::Node& yaml, DataNode& map) {
        map._kind = DataNode::Kind::Map;
        std::vector<DataNode> merged;
        for (const auto& pair : yaml) {
            DataNode entry = Convert(pair.second);
            entry._key = pair.first.Scalar();
            // A value may begin below its key or, for an alias, at a distant anchor, so the entry
            // takes the key's line. An included value keeps its own, since the line would not fit
            // its file. The pointers are compared, not the names.
            if (entry._file == _file) {
                entry._line = At(pair.first.Mark())._line;
            }
            // Set aside until the whole map is read, because "<<" may stand before or after the
            // keys that override it. Its value must be a map or nothing: Entries() fails on a
            // list.
            if (entry._key == "<<") {
                merged.insert(merged.end(), entry.Entries().begin(), entry.Entries().end());
            } else if (map.Find(entry._key)) {
                entry.Fail(fmt::format("'{}' is given twice", entry._key));
            } else {
                map._children.push_back(std::move(entry));
            }
        }
        // The map's own keys win: merging size 1 and color red into a map with size 2 leaves color
        // red, then size 2. Merged entries go in front.
        std::erase_if(merged, [&](const DataNode& entry) { return map.Find(entry._key) != nullptr; });
        map._children.insert(map._children.begin(), merged.begin(), merged.end());
    }

    std::shared_ptr<const std::string> _file;
    std::filesystem::path _includeRoot;
    std::optional<int> _fixedLine;
    int _depth;
    Budget& _budget;
    int _furthestLine = 0;
};

DataNode DataNode::Parse(const std::string& text, std::string fileName, const std::filesystem::path& includeRoot) {
    DataParser::Budget budget;
    return DataParser(std::move(fileName), includeRoot, 0, budget).Parse(text);
}

DataNode DataNode::Load(const std::filesystem::path& file, const std::filesystem::path& includeRoot) {
    DataParser::Budget budget;
    return DataParser::Load(file, includeRoot, 0, budget);
}

const std::string& DataNode::Text() const {
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return _text;
}

bool DataNode::Bool() const {
    // Compares the text without asking for the kind: a list, a map or nothing has an empty text
    // and fails here too. Other YAML spellings such as "yes" are refused.
    if (_text != "true" && _text != "false") {
        Fail("expected true or false");
    }
    return _text == "true";
}

long long DataNode::Integer() const {
    const auto number = ParseNumber<long long>(_text);
    if (!number) {
        Fail("expected a whole number");
    }
    return *number;
}

double DataNode::Number() const {
    const auto number = ParseNumber<double>(_text);
    // Infinity and NaN are refused as well, so callers can count on a finite value.
    if (!number || !std::isfinite(*number)) {
        Fail("expected a number");
    }
    return *number;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNothing()) {
        Fail("expected a list");
    }
    return _children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNothing()) {
        Fail("expected keys with values");
    }
    return _children;
}

// Searches from the front, and throws through Entries() if this is a scalar or a list. The pointer
// leads into this node's children and lasts no longer than they do.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto at = std::ranges::find(Entries(), key, &DataNode::_key);
    return at == _children.end() ? nullptr : &*at;
}

const DataNode& DataNode::Require(std::string_view key) const {
    const DataNode* entry = Find(key);
    if (!entry) {
        // Reported at the map itself, as there is no entry to point at.
        Fail(fmt::format("expected the key '{}'", key));
    }
    return *entry;
}

void DataNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& entry : Entries()) {
        // Fails at the entry, so the message carries the line of the unknown key.
        if (std::ranges::find(keys, entry._key) == keys.end()) {
            entry.Fail(fmt::format("unknown key '{}'; expected one of: {}", entry._key, fmt::join(keys, ", ")));
        }
    }
}

DataNode DataNode::Fragment(const std::string& text) const {
    DataParser::Budget budget;
    // No include root is passed, so an include inside a fragment fails. Every node gets this
    // node's line, as lines counted within the fragment would mean nothing in the file.
    return DataParser(_file ? *_file : "", {}, 0, budget).Parse(text, _line);
}

std::string DataNode::Place() const {
    // A node made by default has no file, and its place reads ":0".
    return fmt::format("{}:{}", _file ? *_file : "", _line);
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}: {}", Place(), message));
}

}  // namespace Engine
