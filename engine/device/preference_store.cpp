/*
 * Keeps preferences in one SQLite table of keys and values. The constructor opens the file, sets
 * up its log and table and prepares the two statements that Write uses again and again. Results of
 * the open store's calls pass through Check, which sorts failures into Damaged, Full, Busy and
 * plain errors, so that callers can react to each. ReadUnlocked and Salvage need no open store:
 * they work on a file by its path, the latter gathering what a damaged one still yields.
 */
#include "engine/device/preference_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <sqlite3.h>

#include "engine/device/preference_pages.h"
#include "engine/device/storage.h"

namespace Engine {
namespace {

// How long a statement waits for another program that has the file open. No other copy of the app can: the profile
// is locked before the store is opened, and a store that stays busy is tried again by the preferences each second.
constexpr int kBusyTimeoutMs = 250;

// The Bind overloads let std::visit in Write pick the SQLite type from the type a preference
// holds.
int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, and the explicit size keeps any zero bytes
    // within it.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its size, since fetching may convert the column and change its
    // length. Null comes back for an SQL null.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

std::optional<Preference> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return ClampedInt(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return ClampedFloat(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
            return TextOf(row, column);
        default:
            // A null or a blob is no preference; callers skip the row.
            return std::nullopt;
    }
}

// The table in the order of its keys and then against it, each as far as the damage lets SQLite read.
void ReadFromEitherEnd(const std::filesystem::path& file, PreferenceMap& found) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // With keys a to z and damage at m, the first pass can yield a to l and the second z down
        // to n.
        for (const char* sql : {"SELECT key, value FROM preferences ORDER BY key",
                                "SELECT key, value FROM preferences ORDER BY key DESC"}) {
            sqlite3_stmt* rows = nullptr;
            if (sqlite3_prepare_v2(database, sql, -1, &rows, nullptr) == SQLITE_OK) {
                // Any result but a row ends the pass, errors included, and what was read until
                // then is kept.
                while (sqlite3_step(rows) == SQLITE_ROW) {
                    if (auto value = ValueOf(rows, 1)) {
                        // The first value found for a key stays, so the second pass only fills
                        // gaps.
                        found.try_emplace(TextOf(rows, 0), std::move(*value));
                    }
                }
            }
            sqlite3_finalize(rows);
        }
    }
    // Also needed after a failed open, which usually still hands out a handle.
    sqlite3_close(database);
}

}  // namespace

int ClampedInt(std::int64_t stored) {
    // SQLite integers have 64 bits: 3000000000 becomes 2147483647 instead of wrapping.
    return static_cast<int>(
        std::clamp<std::int64_t>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float ClampedFloat(double stored) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // NaN is handled first because clamp cannot order it. 1e300 becomes the largest float, as
    // converting it unclamped would be undefined.
    return std::isnan(stored) ? 0.0f : static_cast<float>(std::clamp(stored, -kLargest, kLargest));
}

void PreferenceStore::Release::operator()(sqlite3* database) const {
    // SQLite refuses to close a database that still has statements, so they must be finalized
    // first.
    sqlite3_close(database);
}

void PreferenceStore::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceStore::PreferenceStore(const std::filesystem::path& file) {
    // Asked before the open, which creates a missing file.
    const bool isNew = !std::filesystem::exists(file);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // Owned before the check, so that a throw frees the handle; Check also reads its message from
    // it.
    _database.reset(database);
    Check(result);
    // SQLite falls back to reading alone when it may not write the file, and the open still
    // succeeds.
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw std::runtime_error("the file is read-only");
    }
    // Set before the first statement, so that the setup below waits for a lock too.
    sqlite3_busy_timeout(database, kBusyTimeoutMs);

    // A commit to the write-ahead log outlives the process without waiting for the disk. A new file has nothing to
    // lose.
    Execute(isNew ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    Execute(
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "PRAGMA synchronous = NORMAL");
    // Prepared after the table is made, since preparing fails without it.
    _replace = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?");
}

PreferenceMap PreferenceStore::ReadAll() {
    PreferenceMap values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    // Check throws on a failed step, so a partly read map is not returned.
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ValueOf(rows.get(), 1)) {
            values[TextOf(rows.get(), 0)] = std::move(*value);
        }
    }
    return values;
}

PreferenceMap PreferenceStore::ReadUnlocked(const std::filesystem::path& file) {
    PreferenceMap values;
    sqlite3* database = nullptr;
    // "immutable" tells SQLite that the file will not change, so it takes no locks.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    sqlite3_stmt* rows = nullptr;
    int result = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(database, "SELECT key, value FROM preferences", -1, &rows, nullptr);
    }
    while (result == SQLITE_OK && (result = sqlite3_step(rows)) == SQLITE_ROW) {
        if (auto value = ValueOf(rows, 1)) {
            values[TextOf(rows, 0)] = std::move(*value);
        }
        // A row resets the result so that the loop goes on; it ends with SQLITE_DONE or an error.
        result = SQLITE_OK;
    }
    sqlite3_finalize(rows);
    // Copied now, because the message belongs to the handle closed next.
    const std::string error = sqlite3_errmsg(database);
    sqlite3_close(database);
    if (result != SQLITE_DONE) {
        throw std::runtime_error(error);
    }
    return values;
}

PreferenceMap PreferenceStore::Salvage(const std::filesystem::path& file) {
    PreferenceMap found;
    // SQLite's own reading comes first: raw pages may hold older values, and neither step replaces
    // a key already found.
    ReadFromEitherEnd(file, found);
    ReadPreferencePages(file, found);
    return found;
}

void PreferenceStore::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
    // Takes the write lock at once, so a busy file shows before any key is written. All keys then
    // succeed or fail together.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto value = values.find(key);
            // A key that is missing from the values is deleted.
            sqlite3_stmt* statement = value == values.end() ? _delete.get() : _replace.get();
            // A statement that has run must be reset before it takes new values. The result is
            // ignored, as it would repeat the last run's error.
            sqlite3_reset(statement);
            Check(Bind(statement, 1, key));
            if (value != values.end()) {
                Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, value->second));
            }
            Check(sqlite3_step(statement));
        }
        Execute("COMMIT");
    } catch (...) {
        // Goes around Execute, whose throw would replace the fault being passed on. SQLite may
        // have rolled back by itself already.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int PreferenceStore::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        // The code is passed on so that ReadAll can tell a row from the end.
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
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
        throw Busy(sqlite3_errmsg(_database.get()));
    }
    throw std::runtime_error(sqlite3_errmsg(_database.get()));
}

void PreferenceStore::Execute(const char* sql) {
    // Runs each statement in the string in turn and stops at the first that fails.
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

}  // namespace Engine
