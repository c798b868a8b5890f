/*
 * Finds files below a root folder by name and keeps their parsed documents. A sorted index of
 * paths is built from the disk on first need, and a map holds what has been parsed; one mutex
 * guards both. Reading ahead fills that same map from another thread by following the names found
 * in each document, so a later request finds its document there.
 */
#include "engine/scene/data_files.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

std::string Join(std::string_view name, std::string_view ending) {
    return std::string(name).append(ending);
}

// What a document may name, as a field that takes a template, a graph, an animator or a material.
constexpr std::array<std::string_view, 4> kNamedEndings = {".template.yaml", ".graph.yaml", ".animator.yaml",
                                                           ".material.yaml"};

// Visits the scalars at any depth. Keys of maps are not visited, and a node that is nothing gives
// no text.
template <class Visit>
void VisitTexts(const DataNode& node, const Visit& visit) {
    if (node.IsScalar()) {
        visit(node.Text());
    } else if (node.IsList()) {
        for (const DataNode& item : node.Items()) {
            VisitTexts(item, visit);
        }
    } else if (node.IsMap()) {
        for (const DataNode& entry : node.Entries()) {
            VisitTexts(entry, visit);
        }
    }
}

// What a scene's name and its file's have in common.
std::string Letters(std::string_view name) {
    // Both "GameHUD" and "game_hud" become "gamehud".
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

// Takes the lock itself, and the mutex is not recursive: code that already holds it must search
// Index() directly.
bool DataFiles::Has(std::string_view name, std::string_view ending) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::binary_search(Index(), Join(name, ending));
}

std::filesystem::path DataFiles::PathOf(std::string_view name, std::string_view ending) const {
    return _root / Join(name, ending);
}

// A file that fails to parse is not remembered, so each request for it reads it again and throws
// again.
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
    // The reference outlives the lock because a std::map does not move its entries when others are
    // added.
    return _documents.emplace(file, std::move(document)).first->second;
}

DataFiles::~DataFiles() = default;

std::shared_future<void> DataFiles::ReadAhead(std::string_view name, std::string_view ending) {
    const std::scoped_lock lock(_mutex);
    // Only finished readings are dropped. Letting go of the last handle to a running std::async
    // task waits for it, and here that would be with the lock held that the task needs.
    std::erase_if(_readingAhead, [](const std::shared_future<void>& reading) {
        return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The name is copied but the ending is captured as a view, so its characters must outlast the
    // reading, as those of a literal do.
    _readingAhead.push_back(std::async(
        std::launch::async, [this, file = std::string(name), ending] { ReadWithWhatItNames(file, ending); }));
    return _readingAhead.back();
}

void DataFiles::ReadWithWhatItNames(std::string name, std::string_view ending) {
    std::vector<std::pair<std::string, std::string_view>> toRead{{std::move(name), ending}};
    std::set<std::string, std::less<>> seen;
    while (!toRead.empty()) {
        // Moved into variables of its own first, as pop_back destroys the element.
        const auto [next, nextEnding] = std::move(toRead.back());
        toRead.pop_back();
        const DataNode* document = nullptr;
        try {
            document = &Document(next, nextEnding);
        } catch (const std::exception&) {
            continue;
        }
        VisitTexts(*document, [&](std::string_view text) {
            if (text.starts_with(kTemplatePrefix)) {
                // "template:ui/slider:Slider" names a component of the template ui/slider.
                text.remove_prefix(kTemplatePrefix.size());
                text = text.substr(0, text.find(':'));
            }
            // Only a text with a folder in it counts as a name, which passes over ordinary words
            // cheaply. Each is followed once, so files that name each other do not keep the loop
            // going.
            if (text.find('/') == std::string_view::npos || seen.contains(text)) {
                return;
            }
            seen.emplace(text);
            // One name may belong to several files, such as a template and its animator, and each
            // that exists is read.
            for (const std::string_view named : kNamedEndings) {
                if (Has(text, named)) {
                    toRead.emplace_back(text, named);
                }
            }
        });
    }
}

const DataNode& DataFiles::Document(const DataNode& name, std::string_view ending) {
    // Checked first so that the fault is reported where the name is written, not at the absent
    // file.
    if (!Has(name.Text(), ending)) {
        name.Fail(fmt::format("there is no file {}{}", name.Text(), ending));
    }
    return Document(name.Text(), ending);
}

void DataFiles::AddDocument(const std::string& fileName, const std::string& text) {
    DataNode document = DataNode::Parse(text, fileName, _root);
    const std::scoped_lock lock(_mutex);
    _documents.insert_or_assign(fileName, std::move(document));
    // Index() also makes sure that the index is built before it is dereferenced below. Inserting
    // at the lower bound keeps it sorted, as the binary searches require, and a name already there
    // is not added twice.
    if (!std::ranges::binary_search(Index(), fileName)) {
        _index->insert(std::ranges::lower_bound(*_index, fileName), fileName);
    }
}

std::optional<std::string> DataFiles::FindScene(std::string_view sceneName) {
    const std::string wanted = Letters(sceneName);
    for (const std::string& file : List(".scene.yaml")) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a file directly in the
        // root is compared by its whole name. The first match in the list wins.
        if (Letters(file.substr(file.rfind('/') + 1)) == wanted) {
            return file;
        }
    }
    return std::nullopt;
}

// An unknown name gives nullopt, but a colour that is there and malformed throws at its own line.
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

Color DataFiles::RequireThemeColor(std::string_view name) {
    if (const auto color = ThemeColor(name)) {
        return *color;
    }
    const DataNode& colors = Document("ui/theme", ".yaml").Require("colors");
    std::vector<std::string_view> known;
    for (const DataNode& entry : colors.Entries()) {
        known.push_back(entry.Key());
    }
    colors.Fail(fmt::format("the theme has no colour '{}'{}", name, DidYouMean(known, name)));
}

const std::vector<std::string>& DataFiles::Index() {
    if (!_index) {
        _index.emplace();
        // Joining with "" adds the closing separator to the length: for the root "data" it is 5,
        // which cuts "data/ui/theme.yaml" to "ui/theme.yaml".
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
