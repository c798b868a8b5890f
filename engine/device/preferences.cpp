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
    const auto load = [&] {
        auto store = std::make_unique<PreferenceStore>(file);
        _values = store->ReadAll();
        _unsavedKeys.clear();
        _store = std::move(store);
        _file = file;
    };
    try {
        try {
            load();
        } catch (const PreferenceStore::Damaged& damage) {
            Log::Warning("The preferences are damaged ({}). They are kept as {}, and the app starts afresh.",
                         damage.what(), SetAside(file));
            load();
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot keep preferences in {}: {}", file.string(), error.what()));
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
        if (!_file.empty() && !_unsavedKeys.empty()) {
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
        _store = std::make_unique<PreferenceStore>(_file);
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
    if (phase == Phase::EndOfFrame && !_unsavedKeys.empty() && (!_failing || Time::RealNow() >= _retryAt)) {
        Save();
    }
}

}  // namespace Engine
