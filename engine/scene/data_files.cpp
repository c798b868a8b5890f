#include "engine/scene/data_files.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

std::string Join(std::string_view name, std::string_view ending) {
    return std::string(name).append(ending);
}

// What a scene's name and its file's have in common.
std::string Letters(std::string_view name) {
    return ToLower(ReplaceAll(name, "_", ""));
}

}  // namespace

std::vector<std::string> DataFiles::List(std::string_view ending) {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (const std::string& file : Index()) {
        if (file.ends_with(ending)) {
            names.push_back(file.substr(0, file.size() - ending.size()));
        }
    }
    return names;
}

bool DataFiles::Has(std::string_view name, std::string_view ending) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::binary_search(Index(), Join(name, ending));
}

std::filesystem::path DataFiles::PathOf(std::string_view name, std::string_view ending) const {
    return _root / Join(name, ending);
}

const DataNode& DataFiles::Document(std::string_view name, std::string_view ending) {
    const std::string file = Join(name, ending);
    {
        const std::scoped_lock lock(_mutex);
        if (const auto at = _documents.find(file); at != _documents.end()) {
            return at->second;
        }
    }
    // Parsed without the lock, so that another thread is not held up meanwhile. Should two parse the same file, the
    // first one's stays.
    DataNode document = DataNode::Load(_root / file, _root);
    const std::scoped_lock lock(_mutex);
    return _documents.emplace(file, std::move(document)).first->second;
}

const DataNode& DataFiles::Document(const DataNode& name, std::string_view ending) {
    if (!Has(name.Text(), ending)) {
        name.Fail(fmt::format("there is no file {}{}", name.Text(), ending));
    }
    return Document(name.Text(), ending);
}

void DataFiles::AddDocument(const std::string& fileName, const std::string& text) {
    DataNode document = DataNode::Parse(text, fileName, _root);
    const std::scoped_lock lock(_mutex);
    _documents.insert_or_assign(fileName, std::move(document));
    if (!std::ranges::binary_search(Index(), fileName)) {
        _index->insert(std::ranges::lower_bound(*_index, fileName), fileName);
    }
}

std::optional<std::string> DataFiles::FindScene(std::string_view sceneName) {
    const std::string wanted = Letters(sceneName);
    for (const std::string& file : List(".scene.yaml")) {
        if (Letters(file.substr(file.rfind('/') + 1)) == wanted) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<Color> DataFiles::ThemeColor(std::string_view name) {
    const DataNode* entry = Document("ui/theme", ".yaml").Require("colors").Find(name);
    if (!entry) {
        return std::nullopt;
    }
    const auto color = Color::FromHex(entry->Text());
    if (!color) {
        entry->Fail("expected a colour such as \"#22D3EE\"");
    }
    return color;
}

const std::vector<std::string>& DataFiles::Index() {
    if (!_index) {
        _index.emplace();
        const size_t rootLength = (_root / "").native().size();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_root)) {
            if (entry.is_regular_file()) {
                _index->push_back(entry.path().native().substr(rootLength));
            }
        }
        std::ranges::sort(*_index);
    }
    return *_index;
}

}  // namespace Engine
