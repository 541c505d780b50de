#include "platform/profile_file.h"

#include "engine/core/log.h"
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace hk {
namespace {

namespace fs = std::filesystem;

/// A session on a read-only profile leaves its log and the log's index read-only behind it. Once the profile can be
/// written again, they follow it: the index only speeds up reading the log and is rebuilt from the file and the log,
/// and the log holds the last frames, so it is made writable and never dropped.
void LetSideFilesFollow(const fs::path& file)
{
    if (access(file.c_str(), W_OK) != 0) {
        return;
    }
    const fs::path log = file.string() + "-wal";
    const fs::path index = file.string() + "-shm";
    if (fs::exists(log) && access(log.c_str(), W_OK) != 0) {
        fs::permissions(log, fs::status(file).permissions());
    }
    if (fs::exists(index) && access(index.c_str(), W_OK) != 0) {
        fs::remove(index);
    }
}

/// The suffixes of a database's log and of the log's index.
constexpr std::array<const char*, 2> kLogAndIndex{"-wal", "-shm"};

std::tuple<off_t, time_t, long> SizeAndLastChange(const struct stat& status)
{
    return {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// Renames a database and its log, and returns the new name.
fs::path SetAside(const fs::path& file)
{
    constexpr std::array<const char*, 4> kParts{"-wal", "-shm", "-journal", ""};
    // A name is in use while any part of it is: a kill can leave a log set aside without its database.
    fs::path aside;
    for (int number = 1;; ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (std::none_of(kParts.begin(), kParts.end(),
                         [&](const char* suffix) { return fs::exists(fs::symlink_status(aside.string() + suffix)); })) {
            break;
        }
    }
    for (const char* suffix : kParts) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside.string() + suffix);
        }
    }
    return aside;
}

} // namespace

ProfileFile::ProfileFile(const fs::path& path)
    : file(fs::absolute(path)), backup(fs::path(file).replace_extension(".bak")), restored(file.string() + ".restored"),
      restoredMissing(file.string() + ".restored-missing")
{
    ClaimFolder();
}

void ProfileFile::ClaimFolder()
{
    const fs::path folder = file.parent_path();
    struct stat held {};
    struct stat found {};
    if (lockedFolder >= 0 && fstat(lockedFolder, &held) == 0 && stat(folder.c_str(), &found) == 0 &&
        held.st_dev == found.st_dev && held.st_ino == found.st_ino) {
        return;
    }
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);
    const int claimed = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (claimed < 0) {
        const std::string cause = reportedByOpen ? reportedByOpen.message() : std::strerror(errno);
        throw ProfileError(fmt::format("The profile's folder {} cannot be used: {}", folder.string(), cause));
    }
    if (flock(claimed, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(claimed);
        throw ProfileError(fmt::format("The profile {} is in use by another running copy of the game.", file.string()));
    }
    if (lockedFolder >= 0) {
        close(lockedFolder);
    }
    lockedFolder = claimed;
}

ProfileFile::~ProfileFile()
{
    database.reset();
    close(lockedFolder);
}

PrefsValues ProfileFile::Open()
{
    try {
        // A recovery that was cut short must not pass for a first start, which would empty the backup; nor must a
        // profile that has gone while its backup stayed.
        // The backup's copy is left only by a start that took it and was stopped before the player could hear of it,
        // under a name that says why it was taken.
        if (!fs::exists(file) && fs::exists(restored)) {
            fs::rename(restored, file);
            howItStarted = ProfileStart::DamagedFromBackup;
        } else if (!fs::exists(file) && fs::exists(restoredMissing)) {
            fs::rename(restoredMissing, file);
            howItStarted = ProfileStart::MissingFromBackup;
        } else if (!fs::exists(file) && fs::exists(backup)) {
            howItStarted = RestoreMissing();
        }
        try {
            PrefsValues values = Connect();
            RefreshBackup();
            return values;
        } catch (const DamagedProfile& damage) {
            howItStarted = Recover(damage);
            return Connect();
        }
    } catch (const std::runtime_error& error) {
        // The log and its index are made beside the profile, so a folder that cannot be written fails the opening
        // with a reason of the database's that points elsewhere: a read-only database, or a missing file. A profile
        // that cannot be read is the reason itself, and the database names it.
        if (const fs::path folder = file.parent_path(); access(folder.c_str(), W_OK) != 0) {
            const int cause = errno;
            if (access(file.c_str(), R_OK) == 0 || errno == ENOENT) {
                throw ProfileError(fmt::format("The profile cannot be opened: its folder {} cannot be written: {}.",
                                               folder.string(), std::strerror(cause)));
            }
        }
        throw ProfileError(fmt::format("The profile cannot be opened. {}", error.what()));
    }
}

PrefsValues ProfileFile::Connect()
{
    // A new profile is made whole before it takes its place: one that a full disk cut short would pass for damaged.
    if (!fs::exists(file)) {
        ReplaceFile(file, ProfileDatabase::Empty());
    }
    LetSideFilesFollow(file);
    auto connection = std::make_unique<ProfileDatabase>(file);
    PrefsValues values = connection->ReadAll();
    connection->PrepareForWriting();
    database = std::move(connection);
    struct stat status {};
    if (stat(file.c_str(), &status) == 0) {
        opened = {status.st_dev, status.st_ino};
    }
    NoteWritten();
    return values;
}

void ProfileFile::NoteWritten()
{
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && std::pair(status.st_dev, status.st_ino) == opened) {
        written = SizeAndLastChange(status);
    }
    // Once another program has written over the file, the connection reads what it wrote: its own pages are only
    // whole while they are all in its cache, and the file's length is no longer its own.
    try {
        copy = database->Snapshot();
    } catch (const std::exception&) {
        copy.reset();
    }
    // The log is made by the first write.
    for (std::size_t side = 0; side < kLogAndIndex.size(); ++side) {
        logAndIndex[side] = stat((file.string() + kLogAndIndex[side]).c_str(), &status) == 0
                                ? std::pair(status.st_dev, status.st_ino)
                                : std::pair<dev_t, ino_t>{};
    }
}

void ProfileFile::Write(const std::set<std::string>& keys, const PrefsValues& values)
{
    KeepInPlace();
    if (!keys.empty()) {
        // A write may fold the log into the file by itself.
        const NoteWrittenWhenDone noted(*this);
        database->Write(keys, values);
    }
}

void ProfileFile::KeepInPlace()
{
    struct stat status {};
    const bool found = stat(file.c_str(), &status) == 0;
    // Only a profile that is not there, or a folder that is no longer one, is gone: a folder that cannot be looked
    // into for a while says nothing of the profile, and the write itself tells whether it failed.
    const bool cannotTell = !found && errno != ENOENT && errno != ENOTDIR && errno != ELOOP;
    const bool sameFile = found && std::pair(status.st_dev, status.st_ino) == opened;
    // Another profile copied over it keeps the file and changes what is in it. Only this connection writes the file
    // itself, the log aside, so anything else that changed it is another program.
    const bool overwritten = sameFile && SizeAndLastChange(status) != written;
    if (!gone && (cannotTell || (sameFile && !overwritten))) {
        return;
    }
    if (!gone) {
        gone = overwritten && copy ? copy : database->Snapshot();
        // What stands in its place may be the file that was opened, written over: the log is not folded into it.
        database->LeaveLogAtClose();
        database.reset();
        // The log and its index stay behind under the profile's name, and set aside with what took its place, they
        // would be laid over it at its next opening. All that they hold is in the game's own copy.
        for (std::size_t side = 0; side < kLogAndIndex.size(); ++side) {
            if (const fs::path path = file.string() + kLogAndIndex[side];
                stat(path.c_str(), &status) == 0 && std::pair(status.st_dev, status.st_ino) == logAndIndex[side]) {
                std::error_code ignored;
                fs::remove(path, ignored);
            }
        }
        const char* how = found ? (overwritten ? "written over" : "replaced") : "removed";
        log::Warning("The profile {} was {} while the game ran; it is written again from the game's own copy.",
                     file.string(), how);
    }
    ClaimFolder();
    try {
        if (fs::exists(file)) {
            log::Warning("What took the profile's place was kept as {}.", SetAside(file).string());
        }
        ReplaceFile(file, *gone);
        Connect();
    } catch (const ProfileError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw ProfileError(fmt::format("The profile cannot be written again: {}", error.what()));
    }
    gone.reset();
    RefreshBackup();
    log::Note("The profile is back in its place.");
}

ProfileStart ProfileFile::Recover(const DamagedProfile& damage)
{
    // The copy is written before anything is renamed, so that a full disk leaves all as it was.
    const std::optional<std::string> content = SoundBackup();
    if (content) {
        ReplaceFile(restored, *content);
    }
    const fs::path aside = SetAside(file);
    if (content) {
        fs::rename(restored, file);
    }
    log::Warning("The profile is damaged ({}). It was kept as {}; {}.", damage.what(), aside.string(),
                 content ? "the game goes on from the backup" : "there is no sound backup, so the game starts afresh");
    return content ? ProfileStart::DamagedFromBackup : ProfileStart::Afresh;
}

ProfileStart ProfileFile::RestoreMissing()
{
    const std::optional<std::string> content = SoundBackup();
    if (content) {
        ReplaceFile(restoredMissing, *content);
        fs::rename(restoredMissing, file);
    }
    log::Warning("The profile is missing{}.", content ? "; the game goes on from the backup"
                                                      : ", and there is no sound backup, so the game starts afresh");
    return content ? ProfileStart::MissingFromBackup : ProfileStart::Afresh;
}

std::optional<std::string> ProfileFile::SoundBackup() const
{
    std::optional<std::string> content = ReadWholeFile(backup);
    try {
        if (content) {
            ProfileDatabase(backup).ReadAll();
        }
        return content;
    } catch (const DamagedProfile& damage) {
        const fs::path aside = SetAside(backup);
        log::Warning("The profile's backup is damaged ({}). It was kept as {}.", damage.what(), aside.string());
        return std::nullopt;
    }
}

void ProfileFile::Checkpoint(bool refreshBackup)
{
    KeepInPlace();
    {
        // Even one that fails may have written part of the log into the file.
        const NoteWrittenWhenDone noted(*this);
        database->Checkpoint();
    }
    if (!refreshBackup) {
        return;
    }
    try {
        database->Verify();
    } catch (const DamagedProfile& damage) {
        log::Warning("The profile's backup was kept as it was, since the profile is damaged ({}).", damage.what());
        return;
    }
    RefreshBackup();
}

void ProfileFile::RefreshBackup()
{
    try {
        ReplaceFile(backup, database->Snapshot());
    } catch (const std::runtime_error& error) {
        log::Warning("The profile's backup was not refreshed. {}", error.what());
    }
}

} // namespace hk
