#pragma once

#include "platform/profile_database.h"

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
    void Write(const std::set<std::string>& keys, const PrefsValues& values) { database->Write(keys, values); }
    /// Folds the log into the profile, then, when asked and the profile proves sound, copies it to the backup.
    /// Throws `ProfileError` when the log cannot be folded; a backup that cannot be refreshed is only logged.
    void Checkpoint(bool refreshBackup);

private:
    PrefsValues Connect();
    ProfileStart Recover(const DamagedProfile& damage);
    ProfileStart RestoreMissing();
    std::optional<std::string> SoundBackup() const;
    void RefreshBackup();

    std::filesystem::path file;
    std::filesystem::path backup;
    /// The backup's copy on its way to replacing a damaged profile.
    std::filesystem::path restored;
    int lockedFolder = -1;
    ProfileStart howItStarted = ProfileStart::AsSaved;
    std::unique_ptr<ProfileDatabase> database;
};

} // namespace hk
