/*
 * Schedules and cancels local notifications through the platform's notification service. init
 * registers the one channel that every notification here is sent on, and it has to be called again
 * if the cloud services were not initialized yet. Sending turns a delay into a clock time and
 * returns an id, which the caller must keep to cancel that notification alone.
 */
#include "game/services/cloud/local_notif_mgr.h"

#include "engine/core/log.h"
#include "game/services/cloud/cloud_services.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {
namespace {

constexpr const char* kChannelId = "local_notif_hollowkite_id";
constexpr int kDefaultImportance = 3;
constexpr int kTestDelaySeconds = 60;

} // namespace

void LocalNotifMgr::init()
{
    // The flag is set only after registration, so a call that comes too early does not use up the
    // single registration.
    if (localNotifInitialized || !CloudServices::Initialized()) {
        return;
    }
    Services().notifications.RegisterChannel({.id = kChannelId,
                                              .name = "Default Channel",
                                              .importance = kDefaultImportance,
                                              .description = "Generic notifications"});
    localNotifInitialized = true;
}

int LocalNotifMgr::sendLocalNotification(const std::string& title, const std::string& message, int seconds)
{
    return androidLocalNotification(title, message, seconds);
}

int LocalNotifMgr::androidLocalNotification(const std::string& title, const std::string& message, int seconds)
{
    log::Note("Scheduling a notification: {}", title);
    // The service takes a moment, not a delay: 60 seconds requested at 12:00:30 fire at 12:01:30.
    const Notification notification{.title = title,
                                    .text = message,
                                    .fireTime = WallClock().Now().AddSeconds(seconds),
                                    .bigText = true,
                                    .smallIcon = "icon_small",
                                    .largeIcon = "icon_large"};
    return Services().notifications.Send(notification, kChannelId);
}

void LocalNotifMgr::cancelLocalNotification(int id)
{
    Services().notifications.Cancel(id);
}

void LocalNotifMgr::CancelAllNotifications()
{
    Services().notifications.CancelAll();
}

void LocalNotifMgr::testNotifLocal()
{
    sendLocalNotification("Your Title", "Your Text example", kTestDelaySeconds);
}

} // namespace hk
