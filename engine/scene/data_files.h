#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/data_node.h"

namespace Engine {

// The data folder. A file is named by its path below the root, less its ending: "ui/primary_button".
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }

    // The names of all files with an ending such as ".scene.yaml", sorted.
    std::vector<std::string> List(std::string_view ending);
    bool Has(std::string_view name, std::string_view ending);
    std::filesystem::path PathOf(std::string_view name, std::string_view ending) const;

    // Parsed once. The second form takes the name from a node, and fails at that node if there is no such file.
    const DataNode& Document(std::string_view name, std::string_view ending);
    const DataNode& Document(const DataNode& name, std::string_view ending);

    // Parses the file, and the templates that it and they name, on a thread of their own, so that a scene that is
    // about to be loaded finds them parsed. Document waits for that only for the file itself; one that is not ready
    // yet or is faulty is parsed where it is asked for, as if it had not been read ahead.
    void ReadAhead(std::string_view name, std::string_view ending);

    // Makes a document that is no file, for tests. Its name includes the ending.
    void AddDocument(const std::string& fileName, const std::string& text);

    // The file of a scene, in whichever folder: "GameHUD" is game_hud.scene.yaml.
    std::optional<std::string> FindScene(std::string_view sceneName);

    // One of the `colors` of ui/theme.yaml.
    std::optional<Color> ThemeColor(std::string_view name);

private:
    // The documents that one reading ahead parsed, by their names with endings.
    using Parsed = std::map<std::string, DataNode, std::less<>>;

    struct Reading {
        std::string file;
        std::future<Parsed> parsed;
    };

    const std::vector<std::string>& Index();
    void TakeReadAhead(std::string_view waitedFor);

    std::filesystem::path _root;
    std::optional<std::vector<std::string>> _index;
    Parsed _documents;
    std::vector<Reading> _readings;
};

}  // namespace Engine
