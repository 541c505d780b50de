#include "platform/folders.h"

#include "platform/prefs_store.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace hk {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* underHome)
{
    constexpr const char* kGameFolder = "hollowkite";
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) {
        return fs::path(value) / kGameFolder;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        throw NoHomeFolder("HOME is not set, so there is nowhere to keep the profile. Use --data-dir.");
    }
    return fs::path(home) / underHome / kGameFolder;
}

/// Those installed with the program or, for one that runs where it was built, those of the source tree.
fs::path ShippedAssets()
{
    std::error_code unknown;
    const fs::path installed = fs::read_symlink("/proc/self/exe", unknown).parent_path() / HOLLOWKITE_INSTALLED_ASSETS;
    // An install that cannot be looked into is still the one to use: reading it tells the player what is wrong.
    std::error_code unread;
    const fs::file_type scenes = fs::status(installed / "scenes", unread).type();
    return !unknown && (scenes == fs::file_type::directory || scenes == fs::file_type::none)
               ? installed.lexically_normal()
               : HOLLOWKITE_SOURCE_ASSETS;
}

} // namespace

Folders Folders::Locate(const fs::path& dataDir, const fs::path& assetsDir)
{
    const fs::path assets = assetsDir.empty() ? ShippedAssets() : fs::absolute(assetsDir);
    if (!dataDir.empty()) {
        const fs::path root = fs::absolute(dataDir);
        return {.assets = assets, .data = root, .config = root, .shareCache = root / "cache" / "share"};
    }
    return {.assets = assets,
            .data = XdgFolder("XDG_DATA_HOME", ".local/share"),
            .config = XdgFolder("XDG_CONFIG_HOME", ".config"),
            .shareCache = XdgFolder("XDG_CACHE_HOME", ".cache") / "share"};
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "hollowkite-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace hk
