#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/device/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The SQLite file behind the preferences. Failures throw.
class PreferenceStore {
public:
    class Damaged : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    // The disk has no room.
    class Full : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    // Another program holds the file.
    class Busy : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    explicit PreferenceStore(const std::filesystem::path& file);

    PreferenceMap ReadAll();

    // What the file holds, read without taking a lock or writing anything, as a full disk lets: without what its log
    // may hold.
    static PreferenceMap ReadUnlocked(const std::filesystem::path& file);

    // What can still be read of a damaged file: the rows that SQLite reaches from either end of the table, and then
    // those that the pages of the table still hold where SQLite cannot reach them, as after damage to the file's
    // header or its list of tables. Reads the file up to a size that no store of ours reaches.
    static PreferenceMap Salvage(const std::filesystem::path& file);

    // In one transaction. A key that has no value is deleted.
    void Write(const std::set<std::string>& keys, const PreferenceMap& values);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    std::unique_ptr<sqlite3, Release> _database;
    Statement _replace;
    Statement _delete;
};

// A stored value as the app reads it: whatever wrote it, a count beyond the range of an int is the end of the range.
int ClampedInt(std::int64_t stored);
float ClampedFloat(double stored);

}  // namespace Engine
