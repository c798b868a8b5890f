#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/device/text_table.h"
#include "engine/scene/system.h"

namespace Engine {

class DataNode;
struct Reader;

// The texts that the user reads. They come from two sources: the table that was imported, and behind it the texts.csv
// files of the data folder.
class Localization final : public System {
public:
    static constexpr int kSourceCount = 2;

    // Replaces the imported table. A fault is a DataError and changes nothing.
    void Import(std::string_view csv, std::string_view fileName);

    bool HasLanguage(std::string_view language) const;
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }

    // Null if the key has no text.
    const std::string* Find(std::string_view key);

    // A key without a text is a warning, and stands for itself.
    std::string Localize(std::string_view key);

    // Whatever shows a text looks it up again when this is raised.
    Event<> Changed;

    // What is wrong with the data folder's texts.csv files.
    const std::vector<std::string>& DataFaults();

private:
    const TextTable& DataTexts();

    std::string _language = "English";
    TextTable _imported;
    std::optional<TextTable> _dataTexts;
    std::vector<std::string> _dataFaults;
};

// A field that names a text. The check of all data fails on a key that no texts.csv has.
struct TextKey {
    std::string key;

    bool IsEmpty() const { return key.empty(); }

    // Empty for an empty key.
    std::string Localized() const;

    void Read(const DataNode& node, const Reader& reader);
    bool operator==(const TextKey&) const = default;
};

}  // namespace Engine
