#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/data_node.h"

namespace Engine {

// The data folder. A file is named by its path below the root, less its ending: "ui/primary_button". It may be read
// from more than one thread: a document is parsed once and stays where it is.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path root) : _root(std::move(root)) {}
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;
    ~DataFiles();

    const std::filesystem::path& Root() const { return _root; }

    // The names of all files with an ending such as ".scene.yaml", sorted.
    std::vector<std::string> List(std::string_view ending);
    bool Has(std::string_view name, std::string_view ending);
    std::filesystem::path PathOf(std::string_view name, std::string_view ending) const;

    // Parsed once. The second form takes the name from a node, and fails at that node if there is no such file.
    const DataNode& Document(std::string_view name, std::string_view ending);
    const DataNode& Document(const DataNode& name, std::string_view ending);

    // Parses the file on a thread of its own, with the templates, graphs, animators and materials that it names and
    // those that they name, so that they are ready when they are read. Nothing else changes: a file that cannot be
    // parsed is left to fail where it is read. What is returned is ready when all has been parsed.
    std::shared_future<void> ReadAhead(std::string_view name, std::string_view ending);

    // Makes a document that is no file, for tests. Its name includes the ending.
    void AddDocument(const std::string& fileName, const std::string& text);

    // The file of a scene, in whichever folder: "GameHUD" is game_hud.scene.yaml.
    std::optional<std::string> FindScene(std::string_view sceneName);

    // One of the `colors` of ui/theme.yaml.
    std::optional<Color> ThemeColor(std::string_view name);

    // One that code names: without it the theme's `colors` are at fault, and it fails there.
    Color RequireThemeColor(std::string_view name);

private:
    // With the lock held.
    const std::vector<std::string>& Index();
    void ReadWithWhatItNames(std::string name, std::string_view ending);

    std::filesystem::path _root;
    std::mutex _mutex;
    std::optional<std::vector<std::string>> _index;
    std::map<std::string, DataNode, std::less<>> _documents;
    // Last, so that they are waited for before the documents go.
    std::vector<std::shared_future<void>> _readingAhead;
};

}  // namespace Engine
