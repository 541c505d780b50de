#pragma once

#include "platform/profile_database.h"

#include <sys/types.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace hk {

/// The profile on disk: keeps other copies of the game out, keeps the backup fresh, and falls back on it when the
/// profile is damaged. Nothing of the player's is ever deleted.
class ProfileFile {
public:
    /// Claims the profile's folder for this process. Throws `ProfileError`.
    explicit ProfileFile(const std::filesystem::path& file);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    /// Returns the stored values. Throws `ProfileError`.
    PrefsValues Open();
    /// How `Open` found the profile.
    ProfileStart HowItStarted() const { return howItStarted; }
    /// Throws `ProfileError`. Even with no keys, it puts the profile back first if it has gone from its folder.
    void Write(const std::set<std::string>& keys, const PrefsValues& values);
    /// Folds the log into the profile, then, when asked and the profile proves sound, copies it to the backup.
    /// Throws `ProfileError` when the log cannot be folded; a backup that cannot be refreshed is only logged.
    void Checkpoint(bool refreshBackup);
    /// It was removed from its folder and could not be written there again yet.
    bool IsGone() const { return gone.has_value(); }

private:
    void ClaimFolder();
    PrefsValues Connect();
    /// A profile removed while the game runs, alone or with its folder, would take every later write with it, unseen:
    /// the open file still takes them. Another copied over it would have them mixed into what was copied in. So it is
    /// written out again, whole, from the open one, and the backup with it. The copy is made whole beside it before
    /// what took its place is set aside, so that a kill at any step leaves the one or the other for the next start.
    void KeepInPlace();
    /// Sets aside what stands in the profile's place, if anything, and moves the game's own copy into it.
    void PutOwnCopyInPlace();
    /// Takes note of the file as this connection left it.
    void NoteWritten();
    /// Does so when it goes, whether what was done with the file succeeded or not.
    struct NoteWrittenWhenDone {
        ProfileFile& profile;
        explicit NoteWrittenWhenDone(ProfileFile& profile) : profile(profile) {}
        ~NoteWrittenWhenDone() { profile.NoteWritten(); }
        NoteWrittenWhenDone(const NoteWrittenWhenDone&) = delete;
        NoteWrittenWhenDone& operator=(const NoteWrittenWhenDone&) = delete;
    };
    ProfileStart Recover(const DamagedProfile& damage);
    ProfileStart RestoreMissing();
    /// Moves a profile made to take the profile's place into it, and returns how the start that made it found the
    /// profile: as its notice says, or else as `why`.
    ProfileStart PutInPlace(const std::filesystem::path& made, ProfileStart why);
    /// The profile `content` with the notice of how the start found the profile in it, for the player to be told.
    static std::string WithNotice(const std::string& content, ProfileStart start);
    /// The backup's `content` with the log that a profile that has gone left behind laid over it, which holds what
    /// came after the backup.
    std::string WithLogLaidOver(const std::string& content) const;
    /// Once the profile is open, sets aside what a restoration cut short left beside it.
    void KeepLeftovers() const;
    /// Removes the log and its index from beside the profile.
    void DropLog() const;
    struct Backup {
        /// Nothing when there is no backup or it is damaged.
        std::optional<std::string> content;
        /// What is wrong with a damaged one, which is kept aside once what replaces the profile is ready.
        std::optional<std::string> damage;
    };
    Backup SoundBackup() const;
    void KeepDamagedBackup(const Backup& found) const;
    void RefreshBackup();

    std::filesystem::path file;
    std::filesystem::path backup;
    /// What is on its way to replacing a damaged profile: the backup's copy, or an empty profile when there is no sound
    /// backup, with the notice for the player in it.
    std::filesystem::path restored;
    /// The same for a profile that has gone.
    std::filesystem::path restoredMissing;
    /// The game's own copy of a profile that has gone while it ran, on its way back into the profile's place.
    std::filesystem::path writtenAgain;
    int lockedFolder = -1;
    /// The file that was opened, by its device and number, to tell when another or none has taken its place.
    std::pair<dev_t, ino_t> opened{};
    /// Its size and the time of its last change when this connection last wrote it, to tell when another program has
    /// written over it in place.
    std::tuple<off_t, time_t, long> written{};
    /// What the connection held when it last wrote the file.
    std::optional<std::string> copy;
    /// The connection's own log and the log's index, by their device and number.
    std::array<std::pair<dev_t, ino_t>, 2> logAndIndex{};
    /// What the profile held when it was found gone, until it is back in its place.
    std::optional<std::string> gone;
    ProfileStart howItStarted = ProfileStart::AsSaved;
    /// The profile may hold what its backup does not: a fold then makes a log begun after it unfit for the backup.
    bool writtenSinceBackup = true;
    std::unique_ptr<ProfileDatabase> database;
};

} // namespace hk
