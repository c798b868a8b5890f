#include "engine/device/preference_store.h"

#include <chrono>
#include <thread>

#include <sqlite3.h>

#include "engine/device/storage.h"

namespace Engine {
namespace {

// How long a write waits for another copy of the app that uses the same profile.
constexpr int kBusyTimeoutMs = 250;

// Opening can meet another copy that is making the same new file, which SQLite answers at once with "database is
// locked" rather than wait; so opening is tried again for this long.
constexpr auto kOpenPatience = std::chrono::seconds(5);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(10);

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

}  // namespace

void PreferenceStore::Release::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceStore::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceStore::PreferenceStore(const std::filesystem::path& file) {
    const bool isNew = !std::filesystem::exists(file);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    Check(result);
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw std::runtime_error("the file is read-only");
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMs);

    // A commit to the write-ahead log outlives the process without waiting for the disk. A new file has nothing to
    // lose. Each statement can be run again.
    const auto giveUpAt = std::chrono::steady_clock::now() + kOpenPatience;
    for (;;) {
        try {
            Execute(isNew ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
            Execute(
                "PRAGMA journal_mode = WAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                "PRAGMA synchronous = NORMAL");
            break;
        } catch (const std::runtime_error&) {
            const int code = sqlite3_errcode(database) & 0xFF;
            if (code != SQLITE_BUSY && code != SQLITE_LOCKED) {
                throw;
            }
            if (std::chrono::steady_clock::now() >= giveUpAt) {
                throw std::runtime_error("another copy of the app keeps this profile busy; close it and start again");
            }
            std::this_thread::sleep_for(kOpenRetryPause);
        }
    }
    _replace = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?");
}

PreferenceMap PreferenceStore::ReadAll() {
    PreferenceMap values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = TextOf(rows.get(), 0);
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_INTEGER) {
            values[key] = sqlite3_column_int(rows.get(), 1);
        } else if (type == SQLITE_FLOAT) {
            values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1));
        } else if (type == SQLITE_TEXT) {
            values[key] = TextOf(rows.get(), 1);
        }
    }
    return values;
}

void PreferenceStore::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto value = values.find(key);
            sqlite3_stmt* statement = value == values.end() ? _delete.get() : _replace.get();
            sqlite3_reset(statement);
            Check(Bind(statement, 1, key));
            if (value != values.end()) {
                Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, value->second));
            }
            Check(sqlite3_step(statement));
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int PreferenceStore::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return result;
    }
    // Our statements are sound, so a plain error means that the table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw Damaged(sqlite3_errmsg(_database.get()));
    }
    // SQLite says only "disk I/O error" when the disk has no room for the index of its log.
    if (result == SQLITE_FULL || Storage::MeansFull({sqlite3_system_errno(_database.get()), std::generic_category()})) {
        throw Full("database or disk is full");
    }
    throw std::runtime_error(sqlite3_errmsg(_database.get()));
}

void PreferenceStore::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

}  // namespace Engine
