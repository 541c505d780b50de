#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace hk {

class ProfileFile;

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// How the start found the profile when it was not as last saved. What was damaged is always kept beside it.
enum class ProfileStart {
    AsSaved,
    /// The profile was damaged and set aside; the backup took its place.
    DamagedFromBackup,
    /// The profile was gone; the backup took its place.
    MissingFromBackup,
    /// The profile was damaged or gone and there was no sound backup, so the progress starts afresh.
    Afresh,
};

/// The key under which the profile keeps how a start found it, as the int of a `ProfileStart`, until the player has had
/// time to read it. A start that puts a profile in the place of a damaged or missing one writes it into that profile
/// before it takes its place, so that no kill can leave the one without the other.
inline constexpr std::string_view kUntoldProfileStart = "profileNoticeUntold";

/// The profile exists but cannot be used: it is unreadable, or another running copy holds it.
class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The profile's writer failed in a way that nothing foresaw. The message is that of the error it met.
class SaveFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's stored values. A key holds an int, a float or a text; reading it as another kind gives the fallback.
/// Reads and writes are served from memory, and a commit puts all writes since the last one on disk as one transaction.
/// The disk is only ever touched by the store's own writer thread, which is handed copies of what to write.
class PrefsStore {
public:
    /// A store that lives in memory only.
    PrefsStore();
    /// Opens or creates the profile at `file`, recovering from its backup when it is damaged. Throws `ProfileError`.
    explicit PrefsStore(const std::filesystem::path& file);
    /// Waits for what the writer has been handed, and logs it when that failed; writes that were never committed are
    /// dropped.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The value whatever its kind.
    std::optional<PrefsValue> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, PrefsValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Has the next commit fold the write-ahead log into the profile, so that damage to the log can cost only what is
    /// written afterwards. With `refreshBackup`, a profile that then proves sound also becomes the backup.
    void CheckpointAtNextCommit(bool refreshBackup = false);

    /// Writes everything committed so far and waits until it is done. False when the write failed; the values then
    /// stay in memory and the next commit tries them again. Throws `SaveFault` for an error that nothing foresaw.
    bool Commit();
    /// Hands the writes since the last commit to the writer and returns at once, for a frame that must not wait for the
    /// disk. While the writer is still busy with the last ones, they wait for a later commit. Takes back the writer's
    /// last outcome, so a failure shows in `CannotSave` a frame or so after the write.
    void CommitInBackground();
    /// The last commit failed, so what the player does now may be lost.
    bool CannotSave() const { return whyCannotSave.has_value(); }
    /// Why the last commit failed, for the player; empty when it did not.
    std::string WhyCannotSave() const { return whyCannotSave.value_or(""); }
    /// The last commit found the profile removed from its folder and could not write it there again, so nothing of
    /// what it held is on the disk but what its backup may still hold.
    bool ProfileIsGone() const { return profileGone; }

    /// How the start found the profile. The player is told of anything but `AsSaved` once: the first to ask is
    /// answered and later ones are told `AsSaved`.
    ProfileStart TakeHowItStarted() { return std::exchange(howItStarted, ProfileStart::AsSaved); }

    /// Has the writer's next piece of work end in `fault` before it writes anything, as an error that nothing foresaw
    /// would: for tests of what the game does with one.
    void FailNextWrite(std::exception_ptr fault) { injectedFault = std::move(fault); }

private:
    class Writer;
    struct Work;

    /// Takes back the outcome of what the writer was handed, if any, putting back what failed. Without `wait`,
    /// nothing when it is still being written. Returns whether it succeeded.
    std::optional<bool> Settle(bool wait);
    /// Hands the writer the writes and the checkpoint that are wanted, if any. Returns whether there were any.
    bool HandOver(bool evenIfNothingChanged = false);

    PrefsValues values;
    std::set<std::string> changedKeys;
    std::unique_ptr<ProfileFile> profile;
    std::optional<std::string> whyCannotSave;
    bool profileGone = false;
    ProfileStart howItStarted = ProfileStart::AsSaved;
    std::exception_ptr injectedFault;
    bool checkpointWanted = false;
    bool backupWanted = false;
    /// What the writer was last handed, until its outcome is taken back.
    std::unique_ptr<Work> handed;
    std::unique_ptr<Writer> writer;
};

} // namespace hk
