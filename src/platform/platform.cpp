/*
 * Builds everything that surrounds the game as one block of members and lends it out by reference.
 * Each platform enters itself in a shared list, and the free functions at the end look up its
 * newest entry at every call, so one must exist before they are used. Commit hands writes over
 * without waiting, Save waits for them, and the destructor saves a last time before the members
 * go.
 */
#include "platform/platform.h"

#include "engine/core/log.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/local/local_services.h"
#include "platform/network.h"
#include "platform/settings.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace hk {
namespace {

// In order of construction: with A and then B alive, B is current, and once B is destroyed A is
// again.
std::vector<Platform*> livingPlatforms;

} // namespace

// The fields are initialised in the order of their declaration, and later ones use earlier ones:
// the throwaway folder gives the folders their path, the folders lead to the settings and the
// profile, and the bundled services are given most of the rest. Destruction runs backwards, so the
// services go first and the temporary folder last. Keep this order when adding a field.
struct Platform::Members {
    explicit Members(PlatformOptions options)
        : throwaway(options.throwaway ? std::make_unique<TemporaryFolder>() : nullptr),
          folders(Folders::Locate(throwaway ? throwaway->Path() : options.dataDir, options.assetsDir)),
          settings(Settings::Load(folders)), prefs(throwaway ? PrefsStore() : PrefsStore(folders.data / "profile.db")),
          clock(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
          desktop(options.useDesktop),
          device(options.locale.empty() ? Locale::FromEnvironment() : Locale::Named(options.locale), folders, settings,
                 desktop),
          network(options.offline), bundled({folders, settings, *clock, network, desktop}),
          services(bundled.AsHostedServices())
    {
    }

    std::unique_ptr<TemporaryFolder> throwaway;
    Folders folders;
    Settings settings;
    PrefsStore prefs;
    std::shared_ptr<Clock> clock;
    Desktop desktop;
    DeviceInfo device;
    Network network;
    LocalServices bundled;
    HostedServices services;
    bool inBackground = false;
};

Platform::Platform(PlatformOptions options) : members(std::make_unique<Members>(std::move(options)))
{
    // Entered only once the members are built, so a constructor that throws leaves no dangling
    // entry behind.
    livingPlatforms.push_back(this);
}

Platform::~Platform()
{
    // An exception that left the destructor would end the program, so a failed save is only
    // logged.
    try {
        if (!Save()) {
            log::Error("The last of the progress is lost. {}", members->prefs.WhyCannotSave());
        }
    } catch (const std::exception& error) {
        log::Error("The last of the progress is lost. {}", error.what());
    } catch (...) {
        log::Error("The last of the progress is lost.");
    }
    // Removed by value, since platforms need not be destroyed in the reverse order of their
    // creation.
    std::erase(livingPlatforms, this);
}

Platform& Platform::Current()
{
    if (livingPlatforms.empty()) {
        throw std::logic_error("There is no Platform");
    }
    return *livingPlatforms.back();
}

void Platform::Update()
{
    members->bundled.Update(members->inBackground);
}

void Platform::Commit()
{
    members->prefs.CommitInBackground();
}

bool Platform::Save()
{
    return members->prefs.Commit();
}

void Platform::SetInBackground(bool inBackground)
{
    members->inBackground = inBackground;
}

void Platform::SetOffline(bool offline)
{
    members->network.SetOffline(offline);
}

LocalServices& Platform::Bundled()
{
    return members->bundled;
}

Desktop& Platform::GetDesktop()
{
    return members->desktop;
}

const Folders& Platform::GetFolders() const
{
    return members->folders;
}

// The reference lasts only as long as the platform it came from, and a newer platform makes the
// next call answer with another store.
PrefsStore& Prefs()
{
    return Platform::Current().members->prefs;
}

const Clock& WallClock()
{
    return *Platform::Current().members->clock;
}

DeviceInfo& Device()
{
    return Platform::Current().members->device;
}

const Settings& GameSettings()
{
    return Platform::Current().members->settings;
}

Network& Net()
{
    return Platform::Current().members->network;
}

const HostedServices& Services()
{
    return Platform::Current().members->services;
}

} // namespace hk
