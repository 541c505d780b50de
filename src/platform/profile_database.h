#pragma once

#include "platform/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hk {

/// The file could be read, and what it holds is not a sound profile.
class DamagedProfile : public ProfileError {
public:
    using ProfileError::ProfileError;
};

/// A connection to one SQLite file with the table `prefs`. Every failure is a `ProfileError`.
class ProfileDatabase {
public:
    explicit ProfileDatabase(std::filesystem::path file);
    /// The connection keeps a pointer into it.
    ProfileDatabase(const ProfileDatabase&) = delete;
    ProfileDatabase& operator=(const ProfileDatabase&) = delete;

    /// The bytes of a sound profile that holds nothing.
    static std::string Empty();
    /// The bytes of the profile `bytes` with `key` set to `value`, made in memory.
    static std::string With(std::string_view bytes, const std::string& key, const PrefsValue& value);
    /// Whether the profile `bytes` is whole, found in memory, so that nothing is made beside a file that holds them.
    static bool IsSound(std::string_view bytes);

    /// Throws `DamagedProfile` unless the whole file is sound.
    void Verify();
    /// Verifies the whole file first, and changes nothing in it.
    PrefsValues ReadAll();
    /// Makes sure that nobody else is writing.
    void PrepareForWriting();
    /// In one transaction, stores those of `keys` that are in `values` and deletes the others.
    void Write(const std::set<std::string>& keys, const PrefsValues& values);
    /// Folds the log into the file and empties it, as far as other readers of the file allow. The log then begins
    /// again over the file as it is now, and is marked so (see `Folds`) unless `sameAsBackup`: nothing has been written
    /// since the backup was last made, and the file is then what the backup holds.
    void Checkpoint(bool sameAsBackup = false);
    /// How many times the log has been folded, as the file and the log over it say. A log begun after a fold that a
    /// copy of the file does not hold says more than the copy, and laid over it would mix two moments.
    int Folds();
    /// The bytes of a self-contained copy.
    std::string Snapshot();
    /// Closing will leave the file and its log as they are, for a file that no longer holds what the log was written
    /// over.
    void LeaveLogAtClose();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Takes the profile `bytes` in place of what an in-memory connection holds.
    void Load(std::string_view bytes);
    /// Counts one more fold in the header, as the first entry of the log that follows it.
    void MarkFold();

    Statement Prepare(const char* sql);
    /// False when there are no more rows.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    /// The frames in the log after the last write.
    int framesInLog = 0;
    /// A fold was tried and not yet counted: the next write counts it before anything else goes into the log.
    bool foldUnmarked = false;
};

} // namespace hk
