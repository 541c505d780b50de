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

/// Whether `file` holds a whole profile. Read into memory: opening it where it is could leave a log beside it.
bool IsSound(const fs::path& file)
{
    try {
        const std::optional<std::string> bytes = ReadWholeFile(file);
        return bytes && ProfileDatabase::IsSound(*bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

ProfileFile::ProfileFile(const fs::path& path)
    : file(fs::absolute(path)), backup(fs::path(file).replace_extension(".bak")), restored(file.string() + ".restored"),
      restoredMissing(file.string() + ".restored-missing"), writtenAgain(file.string() + ".written-again")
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
        // The game's own copy of the profile is left whole beside it only by a session that was stopped while it set
        // aside what had taken the profile's place, or before it had moved the copy in: the copy holds the session.
        // One cut short while it was written is kept aside with the leftovers below.
        if (IsSound(writtenAgain)) {
            PutOwnCopyInPlace();
            log::Warning("The game's own copy of the profile, which a stop cut short on its way back into its place, "
                         "was put there.");
        }
        // A recovery that was cut short must not pass for a first start, which would empty the backup; nor must a
        // profile that has gone while its backup stayed.
        // The profile made to take the place of another is left only by a start that was stopped before it was in
        // place, under a name that says why it was made.
        if (!fs::exists(file) && fs::exists(restored)) {
            howItStarted = PutInPlace(restored, ProfileStart::DamagedFromBackup);
        } else if (!fs::exists(file) && fs::exists(restoredMissing)) {
            howItStarted = PutInPlace(restoredMissing, ProfileStart::MissingFromBackup);
        } else if (!fs::exists(file) && fs::exists(backup)) {
            howItStarted = RestoreMissing();
        }
        try {
            PrefsValues values = Connect();
            RefreshBackup();
            KeepLeftovers();
            return values;
        } catch (const DamagedProfile& damage) {
            howItStarted = Recover(damage);
            PrefsValues values = Connect();
            KeepLeftovers();
            return values;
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
        writtenSinceBackup = true;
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
        WriteWholeFile(writtenAgain, *gone);
        PutOwnCopyInPlace();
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

void ProfileFile::PutOwnCopyInPlace()
{
    if (fs::exists(file)) {
        log::Warning("What took the profile's place was kept as {}.", SetAside(file).string());
    }
    fs::rename(writtenAgain, file);
}

ProfileStart ProfileFile::Recover(const DamagedProfile& damage)
{
    // What takes its place is written whole, with the player's notice in it, before anything is renamed: a full disk
    // leaves all as it was, and a kill at any later step leaves the next start to finish it and tell the player.
    Backup found = SoundBackup();
    const ProfileStart start = found.content ? ProfileStart::DamagedFromBackup : ProfileStart::Afresh;
    ReplaceFile(restored, WithNotice(found.content ? *found.content : ProfileDatabase::Empty(), start));
    KeepDamagedBackup(found);
    const fs::path aside = SetAside(file);
    fs::rename(restored, file);
    log::Warning("The profile is damaged ({}). It was kept as {}; {}.", damage.what(), aside.string(),
                 found.content ? "the game goes on from the backup"
                               : "there is no sound backup, so the game starts afresh");
    return start;
}

ProfileStart ProfileFile::RestoreMissing()
{
    Backup found = SoundBackup();
    const ProfileStart start = found.content ? ProfileStart::MissingFromBackup : ProfileStart::Afresh;
    std::string content = ProfileDatabase::Empty();
    if (found.content) {
        content = WithLogLaidOver(*found.content);
    } else if (fs::exists(file.string() + "-wal")) {
        log::Warning("The log that the missing profile left beside it was kept as {}.", SetAside(file).string());
    }
    ReplaceFile(restoredMissing, WithNotice(content, start));
    KeepDamagedBackup(found);
    DropLog();
    fs::rename(restoredMissing, file);
    log::Warning("The profile is missing{}.", found.content
                                                  ? "; the game goes on from the backup"
                                                  : ", and there is no sound backup, so the game starts afresh");
    return start;
}

ProfileStart ProfileFile::PutInPlace(const fs::path& made, ProfileStart why)
{
    std::optional<ProfileStart> told;
    try {
        const PrefsValues values = ProfileDatabase(made).ReadAll();
        if (const auto notice = values.find(kUntoldProfileStart);
            notice != values.end() && std::holds_alternative<int>(notice->second)) {
            told = static_cast<ProfileStart>(std::get<int>(notice->second));
        }
    } catch (const ProfileError&) {
        // Its opening finds what is wrong with it.
    }
    // One that carries the notice holds the log of the profile that had gone already. One without was made by an
    // earlier version of the game, which left the log to be laid over it.
    if (told) {
        DropLog();
    }
    fs::rename(made, file);
    return told.value_or(why);
}

std::string ProfileFile::WithNotice(const std::string& content, ProfileStart start)
{
    return ProfileDatabase::With(content, std::string(kUntoldProfileStart), static_cast<int>(start));
}

std::string ProfileFile::WithLogLaidOver(const std::string& content) const
{
    const fs::path log = file.string() + "-wal";
    if (!fs::exists(log)) {
        return content;
    }
    // The log is laid over a copy that has a copy of it beside it, under the copy's name, as an opening would.
    const fs::path copy = file.string() + ".with-log";
    // A kill can leave it behind, and the next start makes it again.
    const auto dropCopy = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(copy.string() + suffix, ignored);
        }
    };
    dropCopy();
    try {
        ReplaceFile(copy, content);
        const int backedUp = ProfileDatabase(copy).Folds();
        fs::copy_file(log, copy.string() + "-wal");
        std::string laidOver;
        {
            ProfileDatabase withLog(copy);
            withLog.ReadAll();
            // Begun over the profile after a fold that did not refresh the backup, it holds only what came after that.
            if (withLog.Folds() != backedUp) {
                throw DamagedProfile("it was begun after the backup was last made");
            }
            laidOver = withLog.Snapshot();
        }
        dropCopy();
        return laidOver;
    } catch (const DamagedProfile& damage) {
        dropCopy();
        log::Warning("The log that the missing profile left beside it does not fit its backup ({}). It was kept as {}.",
                     damage.what(), SetAside(file).string());
        return content;
    } catch (...) {
        dropCopy();
        throw;
    }
}

void ProfileFile::KeepLeftovers() const
{
    // A profile made to take the place of another is older than the profile now in place and its backup; left there,
    // it would take that place the next time the profile has gone. Only the one made for a missing profile may hold
    // what its log held, so neither is removed. The game's own copy is left only when its writing was cut short, and
    // may hold all but its end.
    for (const fs::path& made : {restored, restoredMissing, writtenAgain}) {
        if (fs::exists(made)) {
            try {
                log::Warning("A profile made to take the profile's place, which is there, was kept as {}.",
                             SetAside(made).string());
            } catch (const std::runtime_error& error) {
                log::Warning("A profile made to take the profile's place is still beside it. {}", error.what());
            }
        }
    }
}

void ProfileFile::DropLog() const
{
    for (const char* suffix : kLogAndIndex) {
        fs::remove(file.string() + suffix);
    }
}

ProfileFile::Backup ProfileFile::SoundBackup() const
{
    Backup found{ReadWholeFile(backup), std::nullopt};
    try {
        if (found.content) {
            ProfileDatabase(backup).ReadAll();
        }
    } catch (const DamagedProfile& damage) {
        found.content.reset();
        found.damage = damage.what();
    }
    return found;
}

void ProfileFile::KeepDamagedBackup(const Backup& found) const
{
    if (found.damage) {
        const fs::path aside = SetAside(backup);
        log::Warning("The profile's backup is damaged ({}). It was kept as {}.", *found.damage, aside.string());
    }
}

void ProfileFile::Checkpoint(bool refreshBackup)
{
    KeepInPlace();
    {
        // Even one that fails may have written part of the log into the file.
        const NoteWrittenWhenDone noted(*this);
        database->Checkpoint(/*sameAsBackup=*/!writtenSinceBackup);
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
        writtenSinceBackup = false;
    } catch (const std::runtime_error& error) {
        log::Warning("The profile's backup was not refreshed. {}", error.what());
    }
}

} // namespace hk
