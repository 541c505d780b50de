#include "platform/prefs_store.h"

#include "engine/core/log.h"
#include "platform/profile_file.h"

#include <utility>

namespace hk {
namespace {

template <class T>
const T* Find(const PrefsValues& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& file) : profile(std::make_unique<ProfileFile>(file))
{
    values = profile->Open();
}

PrefsStore::~PrefsStore() = default;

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
    try {
        if (profile && !changedKeys.empty()) {
            profile->Write(changedKeys, values);
            changedKeys.clear();
        }
        if (profile && checkpointWanted) {
            profile->Checkpoint(backupWanted);
        }
        checkpointWanted = backupWanted = false;
    } catch (const ProfileError& error) {
        if (!std::exchange(lastCommitFailed, true)) {
            log::Warning("Progress cannot be saved for now; the game keeps trying. {}", error.what());
        }
        return false;
    }
    if (std::exchange(lastCommitFailed, false)) {
        log::Note("Progress is being saved again.");
    }
    return true;
}

} // namespace hk
