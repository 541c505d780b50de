#include "platform/profile_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace hk {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

/// Where the header keeps the file's write and read versions: 1 marks a file that has no log beside it.
constexpr std::size_t kFormatVersionsOffset = 18;

/// The frames that a log may hold before a write folds it, as the database would fold it by itself.
constexpr int kFoldAfterFrames = 1000;

std::string TextAt(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<PrefsValue> ValueAt(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return static_cast<int>(std::clamp<sqlite3_int64>(
            sqlite3_column_int64(row, column), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
        return TextAt(row, column);
    default:
        return std::nullopt;
    }
}

int Bind(sqlite3_stmt* statement, int index, int value)
{
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value)
{
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value)
{
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

ProfileDatabase::ProfileDatabase(std::filesystem::path path) : file(std::move(path)), connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened);
    Check(result);
    // Until the file has proved sound, closing it must not fold its log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::string ProfileDatabase::Empty()
{
    ProfileDatabase memory(":memory:");
    memory.Execute(kCreateTable);
    return memory.Snapshot();
}

std::string ProfileDatabase::With(std::string_view bytes, const std::string& key, const PrefsValue& value)
{
    ProfileDatabase memory(":memory:");
    memory.Load(bytes);
    memory.Write({key}, {{key, value}});
    return memory.Snapshot();
}

bool ProfileDatabase::IsSound(std::string_view bytes)
{
    try {
        ProfileDatabase memory(":memory:");
        memory.Load(bytes);
        memory.Verify();
        return true;
    } catch (const ProfileError&) {
        return false;
    }
}

void ProfileDatabase::Load(std::string_view bytes)
{
    // Freed by the connection, even when it refuses them.
    auto* pages = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (pages == nullptr) {
        throw ProfileError("A copy of the profile cannot be made: out of memory");
    }
    std::memcpy(pages, bytes.data(), bytes.size());
    // A copy in memory has no log.
    if (bytes.size() >= kFormatVersionsOffset + 2) {
        std::memcpy(pages + kFormatVersionsOffset, "\1\1", 2);
    }
    Check(sqlite3_deserialize(connection.get(), "main", pages, static_cast<sqlite3_int64>(bytes.size()),
                              static_cast<sqlite3_int64>(bytes.size()),
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
}

void ProfileDatabase::Verify()
{
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || TextAt(verdict.get(), 0) != "ok") {
        throw DamagedProfile(fmt::format("{}: the integrity check failed", file.string()));
    }
    const Statement columns = Prepare("SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')");
    if (!Step(columns) || sqlite3_column_int(columns.get(), 0) != 2) {
        throw DamagedProfile(fmt::format("{}: the table of values is missing", file.string()));
    }
}

PrefsValues ProfileDatabase::ReadAll()
{
    Verify();
    PrefsValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) {
        if (std::optional<PrefsValue> value = ValueAt(rows.get(), 1)) {
            values.emplace(TextAt(rows.get(), 0), std::move(*value));
        }
    }
    return values;
}

void ProfileDatabase::PrepareForWriting()
{
    Execute("PRAGMA synchronous = NORMAL;"
            "BEGIN IMMEDIATE;"
            "COMMIT;"
            "PRAGMA journal_mode = WAL");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // In place of the database's own folds, which would not mark the log that follows them.
    sqlite3_wal_hook(
        connection.get(),
        [](void* frames, sqlite3*, const char*, int inLog) {
            *static_cast<int*>(frames) = inLog;
            return SQLITE_OK;
        },
        &framesInLog);
}

void ProfileDatabase::Write(const std::set<std::string>& keys, const PrefsValues& values)
{
    try {
        Execute("BEGIN IMMEDIATE");
        if (foldUnmarked) {
            MarkFold();
        }
        const Statement store = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?1");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const Statement& statement = found == values.end() ? erase : store;
            Check(Bind(statement.get(), 1, key));
            if (found != values.end()) {
                Check(std::visit([&](const auto& value) { return Bind(store.get(), 2, value); }, found->second));
            }
            Step(statement);
            sqlite3_reset(statement.get());
        }
        Execute("COMMIT");
        foldUnmarked = false;
    } catch (const ProfileError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (framesInLog >= kFoldAfterFrames) {
        // What was written is in the log whether the fold succeeds or not, as with the database's own folds; one that
        // fails is tried again at the next write.
        try {
            Checkpoint();
        } catch (const ProfileError&) {
        }
    }
}

void ProfileDatabase::Checkpoint(bool sameAsBackup)
{
    // Even one that fails may have taken the whole log into the file, and the next write would then begin it anew.
    foldUnmarked = foldUnmarked || !sameAsBackup;
    const int result =
        sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Another program reading the profile keeps the rest of the log until the next checkpoint; nothing is lost.
    if (result != SQLITE_BUSY) {
        Check(result);
    }
    if (foldUnmarked) {
        MarkFold();
        foldUnmarked = false;
    }
}

void ProfileDatabase::MarkFold()
{
    // The file may now be newer than its backup, and the log's first frame says so.
    const int folds = Folds();
    Execute(fmt::format("PRAGMA user_version = {}", folds == std::numeric_limits<int>::max() ? 0 : folds + 1).c_str());
}

int ProfileDatabase::Folds()
{
    const Statement folds = Prepare("PRAGMA user_version");
    Step(folds);
    return sqlite3_column_int(folds.get(), 0);
}

std::string ProfileDatabase::Snapshot()
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) {
        throw ProfileError(fmt::format("{}: cannot be copied", file.string()));
    }
    std::string copy(reinterpret_cast<const char*>(bytes.get()), size);
    copy.replace(kFormatVersionsOffset, 2, "\1\1");
    return copy;
}

void ProfileDatabase::LeaveLogAtClose()
{
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

ProfileDatabase::Statement ProfileDatabase::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool ProfileDatabase::Step(const Statement& statement)
{
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void ProfileDatabase::Execute(const char* sql)
{
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void ProfileDatabase::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    std::string message = fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection.get()));
    // "disk I/O error" alone does not tell a full disk from a read-only one.
    const int primary = result & 0xff;
    if (const int cause = sqlite3_system_errno(connection.get());
        cause != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL)) {
        message += fmt::format(" ({})", std::strerror(cause));
    }
    // The statements are fixed and valid, so a plain error too can only come from what is in the file.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedProfile(message);
    }
    throw ProfileError(message);
}

} // namespace hk
