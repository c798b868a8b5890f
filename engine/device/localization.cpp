/*
 * Looks up texts by key in the current language, first in the imported table and then in the data
 * folder's files. Those files are read once, on the first lookup that misses the imported table or
 * when their faults are asked for. TextKey lets data fields name a text and checks it through the
 * same lookup.
 */
#include "engine/device/localization.h"

#include <algorithm>

#include "engine/device/files.h"
#include "engine/scene/world.h"

namespace Engine {

void Localization::Import(std::string_view csv, std::string_view fileName) {
    // Filled aside, so that a throw from Add leaves the old table in place.
    TextTable table;
    table.Add(csv, fileName);
    _imported = std::move(table);
}

bool Localization::HasLanguage(std::string_view language) const {
    return std::ranges::count(_imported.Languages(), language) > 0;
}

const std::string* Localization::Find(std::string_view key) {
    const std::string* text = _imported.Find(key, _language);
    return text ? text : DataTexts().Find(key, _language);
}

std::string Localization::Localize(std::string_view key) {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    Log::Warning("Failed to localize key {}", key);
    return std::string(key);
}

const std::vector<std::string>& Localization::DataFaults() {
    // Called to load the files, which fills the list of faults.
    DataTexts();
    return _dataFaults;
}

const TextTable& Localization::DataTexts() {
    if (_dataTexts) {
        return *_dataTexts;
    }
    // Set before reading, so later calls return above and no fault is recorded twice.
    _dataTexts.emplace();
    DataFiles& data = World::Current().Data();
    for (const std::string& name : data.List(".csv")) {
        const std::filesystem::path file = data.PathOf(name, ".csv");
        if (file.filename() != "texts.csv") {
            continue;
        }
        try {
            _dataTexts->Add(ReadFile(file).value_or(""), file.string());
        } catch (const DataError& fault) {
            // A faulty file is noted and the loop goes on to the next.
            Log::Error("{}", fault.what());
            _dataFaults.emplace_back(fault.what());
        }
    }
    return *_dataTexts;
}

std::string TextKey::Localized() const {
    return IsEmpty() ? "" : Use<Localization>().Localize(key);
}

void TextKey::Read(const DataNode& node, const Reader& reader) {
    key = node.IsNothing() ? "" : node.Text();
    // The lookup uses the language that is current while the data is read.
    if (reader.thorough && !IsEmpty() && !Use<Localization>().Find(key)) {
        node.Fail(fmt::format("no texts.csv has the key '{}'", key));
    }
}

}  // namespace Engine
