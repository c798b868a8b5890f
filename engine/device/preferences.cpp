#include "engine/device/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/preference_store.h"
#include "engine/device/storage.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr double kRetrySeconds = 1;

// Renames the file and its logs to the first free one of "name.damaged-1", "name.damaged-2" and so on.
std::string SetAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    for (const char* ending : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + ending)) {
            std::filesystem::rename(file + ending, aside + ending);
        }
    }
    return aside;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
    Save();
}

void Preferences::Open(const std::filesystem::path& file) {
    _values.clear();
    _unsavedKeys.clear();
    _store.reset();
    _storeUnread = true;
    _foundDamaged = false;
    _file = file;
    try {
        try {
            Attach();
        } catch (const PreferenceStore::Damaged& damage) {
            const std::string aside = SetAside(file);
            Attach();
            BringBack(aside);
            Log::Warning(
                "The preferences are damaged ({}). They are kept as {}, and the {} values that could be read "
                "of them go on in a new file.",
                damage.what(), aside, _values.size());
        }
    } catch (const PreferenceStore::Busy& error) {
        WaitForStore(error);
    } catch (const PreferenceStore::Full& error) {
        WaitForStore(error);
        Use<Storage>().ReportFull("the preferences");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot keep preferences in {}: {}", file.string(), error.what()));
    }
}

// What the file holds is taken; a value of this session gives way to it unless the session began from what the file
// held, so that a session that could not read the file overwrites none of it.
void Preferences::Attach() {
    auto store = std::make_unique<PreferenceStore>(_file);
    for (auto& [key, value] : store->ReadAll()) {
        if (_storeUnread || !_unsavedKeys.contains(key)) {
            _unsavedKeys.erase(key);
            _values.insert_or_assign(key, std::move(value));
        }
    }
    _store = std::move(store);
    _storeUnread = false;
}

void Preferences::BringBack(const std::string& aside) {
    _foundDamaged = true;
    for (auto& [key, value] : PreferenceStore::Salvage(aside)) {
        if (_values.try_emplace(key, std::move(value)).second) {
            MarkChanged(key);
        }
    }
}

// The session starts in memory, and the file is tried again each second, as a failed write is.
void Preferences::WaitForStore(const std::runtime_error& error) {
    Log::Error("Could not open the preferences, which are tried again each second: {}", error.what());
    _failing = true;
    _retryAt = Time::RealNow() + kRetrySeconds;
    // What it held before, which a full disk may still let the session start from.
    if (std::filesystem::exists(_file)) {
        try {
            _values = PreferenceStore::ReadUnlocked(_file);
            _storeUnread = false;
        } catch (const std::runtime_error& unread) {
            Log::Warning("The preferences cannot be read either ({}), so what they hold is kept as it is",
                         unread.what());
        }
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Preference value) {
    const auto entry = _values.find(key);
    if (entry == _values.end() || entry->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged(key);
    }
}

void Preferences::Delete(std::string_view key) {
    if (const auto entry = _values.find(key); entry != _values.end()) {
        MarkChanged(key);
        _values.erase(entry);
    }
}

void Preferences::DeleteAll() {
    while (!_values.empty()) {
        Delete(_values.begin()->first);
    }
}

void Preferences::MarkChanged(std::string_view key) {
    _unsavedKeys.emplace(key);
}

bool Preferences::Save() {
    try {
        if (!_file.empty() && (!_unsavedKeys.empty() || !_store)) {
            WriteChanges();
        }
        _unsavedKeys.clear();
        if (std::exchange(_failing, false)) {
            Log::Info("The preferences are stored again");
        }
    } catch (const std::runtime_error& error) {
        // Each try can wait for another process, so they are a second apart; and once is enough to tell.
        _retryAt = Time::RealNow() + kRetrySeconds;
        if (!std::exchange(_failing, true)) {
            Log::Error("Could not store the preferences: {}", error.what());
        }
        if (dynamic_cast<const PreferenceStore::Full*>(&error)) {
            Use<Storage>().ReportFull("the preferences");
        }
    }
    return _unsavedKeys.empty();
}

void Preferences::WriteChanges() {
    if (!_store) {
        Attach();
    }
    try {
        _store->Write(_unsavedKeys, _values);
    } catch (const PreferenceStore::Damaged& damage) {
        StartAfresh(damage.what());
        _store = std::make_unique<PreferenceStore>(_file);
        _store->Write(_unsavedKeys, _values);
    }
}

// A file that reads well can still fail to be written, when what it keeps of its free pages is damaged.
void Preferences::StartAfresh(std::string_view damage) {
    _store.reset();
    Log::Warning("The preferences cannot be stored ({}). They are kept as {}, and go on in a new file.", damage,
                 SetAside(_file.string()));
    for (const auto& [key, value] : _values) {
        MarkChanged(key);
    }
}

void Preferences::Run(Phase phase) {
    const bool waiting = !_unsavedKeys.empty() || (!_store && !_file.empty());
    if (phase == Phase::EndOfFrame && waiting && (!_failing || Time::RealNow() >= _retryAt)) {
        Save();
    }
}

}  // namespace Engine
