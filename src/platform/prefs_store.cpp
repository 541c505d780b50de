#include "platform/prefs_store.h"

#include "engine/core/log.h"
#include "platform/profile_file.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace hk {
namespace {

template <class T>
const T* Find(const PrefsValues& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// How far the writer got with what it was handed.
struct Outcome {
    bool wrote = false;
    bool checkpointed = false;
    /// Why the profile could not be written, for the log.
    std::optional<std::string> error;
    /// The profile was removed from its folder and is not back in its place.
    bool profileGone = false;
    /// Anything else, thrown again where the commit was asked for.
    std::exception_ptr fault;
};

} // namespace

/// A copy of what one commit stores, so that the writer never looks at the values in use.
struct PrefsStore::Work {
    std::set<std::string> keys;
    /// Those of `keys` that are not deleted.
    PrefsValues values;
    bool checkpoint = false;
    bool refreshBackup = false;
    std::exception_ptr fault;
};

/// The one thread that uses the profile once it is open. It writes one piece of work at a time, and its outcome waits
/// until the store takes it back.
class PrefsStore::Writer {
public:
    explicit Writer(ProfileFile& profile) : profile(profile), thread([this] { Run(); }) {}

    /// Finishes what it was handed first.
    ~Writer()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// `work` must stay as it is until its outcome is taken.
    void Hand(const Work& work)
    {
        {
            const std::lock_guard lock(mutex);
            pending = &work;
        }
        changed.notify_all();
    }

    /// Without `wait`, nothing while the work is still being written.
    std::optional<Outcome> Take(bool wait)
    {
        std::unique_lock lock(mutex);
        if (wait) {
            changed.wait(lock, [this] { return outcome.has_value(); });
        }
        return std::exchange(outcome, std::nullopt);
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return pending != nullptr || stopping; });
            if (pending == nullptr) {
                return;
            }
            const Work* work = std::exchange(pending, nullptr);
            lock.unlock();
            Outcome done = Carry(*work);
            lock.lock();
            outcome = std::move(done);
            changed.notify_all();
        }
    }

    Outcome Carry(const Work& work)
    {
        Outcome done;
        try {
            if (work.fault) {
                std::rethrow_exception(work.fault);
            }
            profile.Write(work.keys, work.values);
            done.wrote = true;
            if (work.checkpoint) {
                profile.Checkpoint(work.refreshBackup);
            }
            done.checkpointed = true;
        } catch (const ProfileError& error) {
            done.error = error.what();
        } catch (...) {
            done.fault = std::current_exception();
        }
        done.profileGone = profile.IsGone();
        return done;
    }

    ProfileFile& profile;
    std::mutex mutex;
    std::condition_variable changed;
    const Work* pending = nullptr;
    std::optional<Outcome> outcome;
    bool stopping = false;
    std::thread thread;
};

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& file) : profile(std::make_unique<ProfileFile>(file))
{
    values = profile->Open();
    howItStarted = profile->HowItStarted();
    writer = std::make_unique<Writer>(*profile);
}

PrefsStore::~PrefsStore()
{
    try {
        Settle(/*wait=*/true);
    } catch (const std::exception& error) {
        log::Error("The profile's last writes are lost. {}", error.what());
    } catch (...) {
        log::Error("The profile's last writes are lost.");
    }
    writer.reset();
}

int PrefsStore::GetInt(std::string_view key, int fallback) const
{
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const
{
    const float* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

std::optional<PrefsValue> PrefsStore::Get(std::string_view key) const
{
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void PrefsStore::Set(std::string_view key, PrefsValue value)
{
    if (const auto found = values.find(key); found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    changedKeys.emplace(key);
}

void PrefsStore::DeleteKey(std::string_view key)
{
    if (const auto found = values.find(key); found != values.end()) {
        changedKeys.emplace(key);
        values.erase(found);
    }
}

void PrefsStore::DeleteAll()
{
    while (!values.empty()) {
        DeleteKey(values.begin()->first);
    }
}

void PrefsStore::CheckpointAtNextCommit(bool refreshBackup)
{
    checkpointWanted = true;
    backupWanted = backupWanted || refreshBackup;
}

bool PrefsStore::Commit()
{
    if (!profile) {
        checkpointWanted = backupWanted = false;
        return true;
    }
    Settle(/*wait=*/true);
    // Handed over even with nothing new, so that a profile gone from its folder is put back before the game stops.
    HandOver(/*evenIfNothingChanged=*/true);
    return Settle(/*wait=*/true).value_or(false);
}

void PrefsStore::CommitInBackground()
{
    if (!profile) {
        checkpointWanted = backupWanted = false;
        return;
    }
    if (handed && !Settle(/*wait=*/false).has_value()) {
        return;
    }
    HandOver();
}

bool PrefsStore::HandOver(bool evenIfNothingChanged)
{
    if (changedKeys.empty() && !checkpointWanted && !injectedFault && !evenIfNothingChanged) {
        return false;
    }
    auto work = std::make_unique<Work>();
    for (const std::string& key : changedKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            work->values.emplace(*found);
        }
    }
    work->keys = std::exchange(changedKeys, {});
    work->checkpoint = std::exchange(checkpointWanted, false);
    work->refreshBackup = std::exchange(backupWanted, false);
    work->fault = std::exchange(injectedFault, nullptr);
    handed = std::move(work);
    writer->Hand(*handed);
    return true;
}

std::optional<bool> PrefsStore::Settle(bool wait)
{
    if (!handed) {
        return std::nullopt;
    }
    std::optional<Outcome> outcome = writer->Take(wait);
    if (!outcome) {
        return std::nullopt;
    }
    const std::unique_ptr<Work> work = std::move(handed);
    profileGone = outcome->profileGone;
    // What failed is tried again with the values of now, which are the newest; a checkpoint waits its turn.
    if (!outcome->wrote) {
        changedKeys.merge(work->keys);
    }
    if (!outcome->checkpointed) {
        checkpointWanted = checkpointWanted || work->checkpoint;
        backupWanted = backupWanted || work->refreshBackup;
    }
    if (outcome->fault) {
        // Whatever it was, it is the save that failed, and whoever hears of it is told so.
        try {
            std::rethrow_exception(outcome->fault);
        } catch (const std::exception& error) {
            throw SaveFault(error.what());
        } catch (...) {
            throw SaveFault("an error without a message");
        }
    }
    if (outcome->error) {
        if (!std::exchange(whyCannotSave, *outcome->error)) {
            log::Warning("Progress cannot be saved for now; the game keeps trying. {}", *outcome->error);
        }
        return false;
    }
    if (std::exchange(whyCannotSave, std::nullopt)) {
        log::Note("Progress is being saved again.");
    }
    return true;
}

} // namespace hk
