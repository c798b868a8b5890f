#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/system.h"

namespace Engine {

class PreferenceStore;

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

// Small values kept from run to run. They are served from memory, and each frame's changes are stored together at its
// end. A key that holds another type reads as the fallback.
class Preferences final : public System {
public:
    Preferences();
    ~Preferences() override;

    // Until this is called nothing is stored. A damaged file is set aside with a warning, and what can still be read
    // of it goes to a new one. A file that is busy, or a disk that is full, leaves the values in memory, and the file
    // is tried again each second. Any other failure throws. One that turns out damaged only when written is set aside
    // too, and all that is in memory goes to a new one.
    void Open(const std::filesystem::path& file);

    // Whether Open found the file damaged, for the user to hear of it.
    bool FoundDamaged() const { return _foundDamaged; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    // A flag is kept as the integer 1 or 0.
    bool GetFlag(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    void SetFlag(std::string_view key, bool value) { SetInt(key, value); }

    bool Has(std::string_view key) const { return _values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    // Stores the changes now. If that fails it gives false, and they are tried again each second. A full disk is
    // reported to `Storage`.
    bool Save();

    void Run(Phase phase) override;

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Preference value);
    void MarkChanged(std::string_view key);
    void Attach();
    void BringBack(const std::string& aside);
    void WaitForStore(const std::runtime_error& error);
    void WriteChanges();
    void StartAfresh(std::string_view damage);

    PreferenceMap _values;
    std::set<std::string> _unsavedKeys;
    bool _failing = false;
    double _retryAt = 0;
    // Until the file has been read, what it holds outweighs what the session set.
    bool _storeUnread = true;
    bool _foundDamaged = false;
    // Empty while the values are kept in memory alone.
    std::filesystem::path _file;
    // Missing while a new file, in place of a damaged one, could not be made.
    std::unique_ptr<PreferenceStore> _store;
};

}  // namespace Engine
