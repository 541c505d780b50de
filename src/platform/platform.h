#pragma once

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/prefs_store.h"

#include <filesystem>
#include <memory>
#include <string>

namespace hk {

class Desktop;
class LocalServices;
class Network;
struct Folders;
struct HostedServices;
struct Settings;

struct PlatformOptions {
    /// Holds every file that the game writes. Empty: the user's own XDG folders.
    std::filesystem::path dataDir;
    /// Ignores `dataDir` and keeps the profile in memory and all else in a folder that is removed afterwards.
    bool throwaway = false;
    /// Where the shipped web pages and the achievement list are. Empty: the source tree's assets.
    std::filesystem::path assetsDir;
    bool offline = false;
    /// Lets pages, pictures, the clipboard and notifications reach the desktop. Only the windowed game does.
    bool useDesktop = false;
    /// Null: the system's clock.
    std::shared_ptr<Clock> clock;
    /// A locale name such as "de_DE". Empty: the environment's.
    std::string locale;
};

/// Everything outside the game: the profile, the clock, the device, the network and the hosted services.
/// The newest living `Platform` is the current one, which game code reaches through the free functions below.
class Platform {
public:
    /// Throws a `std::runtime_error` fit to show the user when the settings or the profile cannot be used.
    explicit Platform(PlatformOptions options);
    /// Stores what is left to store. What cannot be is logged as lost, since nobody is left to tell.
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Current();

    /// At the start of a frame: delivers the answers to the requests of earlier frames.
    void Update();
    /// At the end of a frame: hands its writes to the profile's writer, without waiting for the disk.
    void Commit();
    /// Stores every write to the profile and waits until it is done, as before quitting. False when the write failed,
    /// for the reason that `PrefsStore::WhyCannotSave` gives; what else went wrong on the writer's thread is thrown.
    bool Save();
    /// Reminders that fall due are shown only in the background, so keep calling `Update` there.
    void SetInBackground(bool inBackground);
    void SetOffline(bool offline);

    /// The bundled services themselves, for tests that look into them or make them fail.
    LocalServices& Bundled();
    /// Remembers what was opened and shown, also when nothing reaches the real desktop.
    Desktop& GetDesktop();
    const Folders& GetFolders() const;

private:
    friend PrefsStore& Prefs();
    friend const Clock& WallClock();
    friend DeviceInfo& Device();
    friend const Settings& GameSettings();
    friend Network& Net();
    friend const HostedServices& Services();

    struct Members;
    std::unique_ptr<Members> members;
};

PrefsStore& Prefs();
const Clock& WallClock();
DeviceInfo& Device();
const Settings& GameSettings();
Network& Net();
const HostedServices& Services();

} // namespace hk
