#include "engine/scene/data_files.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

std::string Join(std::string_view name, std::string_view ending) {
    return std::string(name).append(ending);
}

// What a scene's name and its file's have in common.
std::string Letters(std::string_view name) {
    return ToLower(ReplaceAll(name, "_", ""));
}

// By `template: name`, and in references such as "template:name:Component".
void AddTemplatesNamed(const DataNode& node, std::vector<std::string>& names) {
    if (node.IsScalar() && node.Key() == "template") {
        names.push_back(Join(node.Text(), kTemplateEnding));
    } else if (node.IsScalar() && node.Text().starts_with(kTemplatePrefix)) {
        const std::string_view reference = std::string_view(node.Text()).substr(kTemplatePrefix.size());
        names.push_back(Join(reference.substr(0, reference.find(':')), kTemplateEnding));
    }
    if (node.IsMap() || node.IsList()) {
        for (const DataNode& child : node.IsMap() ? node.Entries() : node.Items()) {
            AddTemplatesNamed(child, names);
        }
    }
}

}  // namespace

std::vector<std::string> DataFiles::List(std::string_view ending) {
    std::vector<std::string> names;
    for (const std::string& file : Index()) {
        if (file.ends_with(ending)) {
            names.push_back(file.substr(0, file.size() - ending.size()));
        }
    }
    return names;
}

bool DataFiles::Has(std::string_view name, std::string_view ending) {
    return std::ranges::binary_search(Index(), Join(name, ending));
}

std::filesystem::path DataFiles::PathOf(std::string_view name, std::string_view ending) const {
    return _root / Join(name, ending);
}

const DataNode& DataFiles::Document(std::string_view name, std::string_view ending) {
    const std::string file = Join(name, ending);
    auto at = _documents.find(file);
    if (at == _documents.end()) {
        TakeReadAhead(file);
        at = _documents.find(file);
    }
    if (at == _documents.end()) {
        at = _documents.emplace(file, DataNode::Load(_root / file, _root)).first;
    }
    return at->second;
}

void DataFiles::ReadAhead(std::string_view name, std::string_view ending) {
    std::string file = Join(name, ending);
    if (_documents.contains(file) || std::ranges::find(_readings, file, &Reading::file) != _readings.end()) {
        return;
    }
    std::set<std::string, std::less<>> known;
    for (const auto& [parsed, document] : _documents) {
        known.insert(parsed);
    }
    auto parse = [root = _root, file, known = std::move(known)]() mutable {
        Parsed parsed;
        for (std::vector<std::string> next{file}; !next.empty();) {
            const std::string each = std::move(next.back());
            next.pop_back();
            if (!known.insert(each).second || !std::filesystem::is_regular_file(root / each)) {
                continue;
            }
            try {
                AddTemplatesNamed(parsed.emplace(each, DataNode::Load(root / each, root)).first->second, next);
            } catch (const std::exception&) {
                // Parsed again where it is asked for, which reports the fault there.
            }
        }
        return parsed;
    };
    _readings.push_back({std::move(file), std::async(std::launch::async, std::move(parse))});
}

// Keeps what was read ahead and is ready, and what the file that is asked for was read ahead with.
void DataFiles::TakeReadAhead(std::string_view waitedFor) {
    std::erase_if(_readings, [&](Reading& reading) {
        if (reading.file != waitedFor &&
            reading.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        // A document made in the meantime, such as a test's, stays.
        _documents.merge(reading.parsed.get());
        return true;
    });
}

const DataNode& DataFiles::Document(const DataNode& name, std::string_view ending) {
    if (!Has(name.Text(), ending)) {
        name.Fail(fmt::format("there is no file {}{}", name.Text(), ending));
    }
    return Document(name.Text(), ending);
}

void DataFiles::AddDocument(const std::string& fileName, const std::string& text) {
    _documents.insert_or_assign(fileName, DataNode::Parse(text, fileName, _root));
    if (!Has(fileName, "")) {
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
