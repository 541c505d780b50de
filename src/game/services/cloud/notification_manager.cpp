/*
 * Keeps a set of reminders scheduled only while the player is away. Pausing or quitting rebuilds
 * the set from the current progress and timers; resuming cancels it, and so does the start of the
 * game once notifications are ready. Each reminder ends up as a delay in seconds handed to
 * CloudServices, whether it began as a timer or as a time of day.
 */
#include "game/services/cloud/notification_manager.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/run/game_control.h"
#include "game/services/cloud/cloud_services.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr const char* kTitle = "Hollowkite";
constexpr int kGeneratorFullDelay = 60;
constexpr int kAfternoon = 14;
constexpr int kEvening = 20;
constexpr int kFirstStoryWorld = 2;
constexpr int kLastStoryWorld = 5;

/// Nothing for a timer that was never started.
std::optional<int> SecondsLeft(std::string_view timer)
{
    if (!ItemsByTime::IsRegistered(timer)) {
        return std::nullopt;
    }
    return ItemsByTime::getRamainingTimeForItem(timer);
}

std::string Translated(std::string_view key)
{
    return Profile().getInGameText(key);
}

} // namespace

HK_COMPONENT(NotificationManager);

void NotificationManager::OnCreate()
{
    if (instance) {
        GetNode().Destroy();
    } else {
        instance = this;
    }
    GetNode().KeepAcrossScenes();
}

void NotificationManager::OnStart()
{
    StartRoutine(CancelOnceReady());
}

Routine NotificationManager::CancelOnceReady()
{
    // Polls once a frame, since reminders left by an earlier run can be cancelled only when the
    // service is ready.
    while (!CloudServices::NotificationsReady()) {
        co_await NextFrame();
    }
    CancelNotifications();
}

void NotificationManager::OnApplicationPause(bool paused)
{
    if (paused) {
        CreateNotifications();
    } else {
        CancelNotifications();
    }
}

void NotificationManager::OnApplicationQuit()
{
    CreateNotifications();
}

void NotificationManager::CreateNotifications()
{
    if (!GameControl::instance) {
        return;
    }
    // A pause may be followed by a quit, and both come here; without this the reminders would be
    // scheduled twice.
    CancelNotifications();

    // A generator that is already full gets its reminder after 60 seconds; otherwise the reminder
    // comes when it fills. A timer never started gives none.
    if (const std::optional<int> left = SecondsLeft(ItemsByTime::kIdleGenerator)) {
        const bool full = *left <= 0;
        CreateNotification(kTitle, Translated(full ? "Notif_Gift_1" : "Notif_Gift_2"),
                           full ? kGeneratorFullDelay : *left);
    }
    // The 0 makes a timer that was never started look like one that has run out, and neither gets
    // a reminder.
    if (const int left = SecondsLeft(ItemsByTime::kGiftVideo).value_or(0); left > 0) {
        CreateNotification(kTitle, Translated("Notif_Gift_3"), left);
    }
    if (DataBase::IsTutorialDone(DataBase::GetLastMandatoryTutorial()) && DataBase::GetBuyDunekind() == 0) {
        CreateNotification(kTitle, Translated("Notif_Gift_4"), kEvening, 0, /*days=*/2);
    }
    if (DataBase::GetUpgradesAvailable() > 0) {
        CreateNotification(kTitle, Translated("Notif_Upgrade"), kAfternoon, 0, /*days=*/1);
    }
    CreateNotification(kTitle, Translated("Notif_Story_1"), kAfternoon, 0, /*days=*/3);
    // Worlds 2 to 5 have a story text of their own; Notif_Story_1 above goes out whatever the
    // world.
    if (const int world = DataBase::GetMaxMapUnlocked(); world >= kFirstStoryWorld && world <= kLastStoryWorld) {
        CreateNotification(kTitle, Translated(fmt::format("Notif_Story_{}", world)), kAfternoon, 0, /*days=*/7);
    }
}

void NotificationManager::CreateNotification(const std::string& title, const std::string& message, int seconds)
{
    CloudServices::SendScheduleLocalMessage(title, message, seconds);
}

void NotificationManager::CreateNotification(const std::string& title, const std::string& message, int localTime_hour,
                                             int localTime_minute, int days)
{
    const DateTime now = WallClock().Now();
    // Negative parts balance out in the sum. At 18:45:30, for 14:00 one day ahead: -45 * 60 + (14
    // + 24 - 18) * 3600 - 30 = 69270 seconds, or 19 h 14 min 30 s.
    const int seconds =
        (localTime_minute - now.Minute()) * 60 + (localTime_hour + 24 * days - now.Hour()) * 3600 - now.Second();
    if (seconds >= 1) {
        CreateNotification(title, message, seconds);
    }
}

void NotificationManager::CancelNotifications()
{
    CloudServices::CancelAllNotifications();
}

} // namespace hk
