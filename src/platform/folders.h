#pragma once

#include "platform/prefs_store.h"

#include <filesystem>

namespace hk {

/// There is no home folder to keep the profile in, and no other folder was given. Nothing was touched.
class NoHomeFolder : public ProfileError {
public:
    using ProfileError::ProfileError;
};

/// Where the game's files are. Only `assets` is certain to exist.
struct Folders {
    std::filesystem::path assets;
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path shareCache;

    /// Everything under `dataDir`, or in the user's XDG folders when that is empty. Throws `NoHomeFolder`.
    static Folders Locate(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir);

    std::filesystem::path Services() const { return data / "services"; }
};

/// A new, empty folder that goes with its content when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace hk
