#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Texts by key and language, as CSV files give them: a header "Key,English,Polish", then a row for each key. In a text,
// \n stands for a line break.
class TextTable {
public:
    // Adds a file's rows. A fault, such as a key that already has another text, is a DataError; the sound rows of the
    // file are added all the same.
    void Add(std::string_view csv, std::string_view fileName);

    const std::vector<std::string>& Languages() const { return _languages; }

    // In that language, else in the first; null if the key has no text.
    const std::string* Find(std::string_view key, std::string_view language) const;

private:
    size_t ColumnOf(std::string_view language) const;
    bool SetText(const std::string& key, const std::string& language, std::string text);

    std::vector<std::string> _languages;
    std::map<std::string, std::vector<std::string>, std::less<>> _texts;
};

}  // namespace Engine
