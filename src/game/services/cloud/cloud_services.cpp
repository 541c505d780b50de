/*
 * Brings the cloud services up in stages and fronts them with static methods. `init` runs once the
 * game controller exists and, given consent, creates the service objects and starts the dependency
 * check. `OnFrame` then polls for that check to pass, runs `StartTools` once, and from then on
 * lets the promo code service do its work each frame. The static methods look at the pointers and
 * flags these stages leave behind.
 */
#include "game/services/cloud/cloud_services.h"

#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "game/run/game_control.h"
#include "game/services/analytics/analytics_events.h"
#include "game/services/cloud/cloud_app_bootstrap.h"
#include "game/services/cloud/code_apply_mgr.h"
#include "game/services/cloud/crash_reporting.h"
#include "game/services/cloud/local_notif_mgr.h"
#include "game/services/cloud/remote_config_mgr.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "platform/settings.h"

namespace hk {

HK_COMPONENT(CloudServices);

// Defined here, where the service types are complete: the header only forward-declares them, and
// `unique_ptr` needs the full type to destroy its object.
CloudServices::CloudServices() = default;
CloudServices::~CloudServices() = default;

void CloudServices::Describe(Fields& fields)
{
    HK_ACTIONS(fields, testButton, testUA_Notif);
}

void CloudServices::OnCreate()
{
    if (instance) {
        GetNode().Destroy();
    } else {
        instance = this;
    }
    GetNode().KeepAcrossScenes();
}

void CloudServices::OnStart()
{
    if (GameControl::instance) {
        init();
    } else {
        // The controller is not there yet, so `OnFrame` takes over the wait.
        testInUpdate = true;
    }
}

void CloudServices::OnFrame()
{
    if (testInUpdate && GameControl::instance) {
        // Cleared before the attempt, whatever its outcome, so a refusal in `init` is not retried
        // on later frames.
        testInUpdate = false;
        init();
    }
    // `cloudApp` stays null until `init` gets past the consent test, and its flag stays false
    // until the check passes.
    if (!cloudApp || !cloudApp->CloudAppInitialized()) {
        return;
    }
    if (!initTools) {
        StartTools();
    }
    codeApply->verifyApplyCode();
}

void CloudServices::init()
{
    if (!Game().IsEnabled() || !Game().allowDataCollection) {
        // Leaving here keeps every service pointer null, which the static methods answer with null
        // or false.
        return;
    }
    cloudApp = std::make_unique<CloudAppBootstrap>();
    crashReports = std::make_unique<CrashReporting>();
    analytics = std::make_unique<AnalyticsEvents>();
    codeApply = std::make_unique<CodeApplyMgr>();
    localNotif = std::make_unique<LocalNotifMgr>();
    extraServiceTools = std::make_unique<ExtraServiceTools>();
    // The check starts after all the objects exist. `OnFrame` and `StartTools` rely on this: once
    // `cloudApp` reports success, they use the other pointers without testing them.
    cloudApp->initCloudApp();
    GetNode().Add<RemoteConfigMgr>();
}

void CloudServices::StartTools()
{
    Services().cloudApp.SubscribeToMessaging({.onToken = WhileAlive(this, &CloudServices::OntokenReceived),
                                              .onMessage = WhileAlive(this, &CloudServices::OnMessageReceived)});
    crashReports->init();
    analytics->init();
    Services().database.SetEndpoint(GameSettings().databaseEndpoint);
    codeApply->init();
    localNotif->init();
    // Set after the notification service is initialised; `NotificationsReady` stands for a usable
    // `localNotif` from here on.
    initLocalNotif = true;
    // Keeps `OnFrame` from running this a second time, and opens `ApplyCodePromo`.
    initTools = true;
    RemoteConfigMgr::init();
}

void CloudServices::OntokenReceived(const std::string& /*token*/)
{
    log::Note("Received a messaging token");
}

void CloudServices::OnMessageReceived(const std::string& sender)
{
    log::Note("Received a message from {}", sender);
}

AnalyticsEvents* CloudServices::Analytics()
{
    return instance ? instance->analytics.get() : nullptr;
}

CrashReporting* CloudServices::CrashReports()
{
    return instance ? instance->crashReports.get() : nullptr;
}

ExtraServiceTools* CloudServices::ExtraTools()
{
    return instance ? instance->extraServiceTools.get() : nullptr;
}

bool CloudServices::Initialized()
{
    return instance && instance->cloudApp && instance->cloudApp->CloudAppInitialized();
}

bool CloudServices::ApplyCodePromo(std::string code)
{
    // `initTools` implies that `codeApply` exists. Letter case does not matter for ASCII letters:
    // "promo7" is passed on as "PROMO7".
    return instance && instance->initTools && instance->codeApply->aplicarCodigoStr(ToUpperAscii(code));
}

bool CloudServices::IsCheckingCode()
{
    return instance && instance->codeApply && instance->codeApply->IsChecking();
}

bool CloudServices::NotificationsReady()
{
    return instance && instance->initLocalNotif;
}

bool CloudServices::SendLocalMessage(const std::string& title, const std::string& message)
{
    SendScheduleLocalMessage(title, message, 1);
    return false;
}

int CloudServices::SendScheduleLocalMessage(const std::string& title, const std::string& message, int seg)
{
    // A title equal to the message apart from surrounding blanks is turned down, such as " Hi"
    // with "Hi "; so are two blank texts.
    if (!NotificationsReady() || Trim(title) == Trim(message)) {
        return kNotScheduled;
    }
    return instance->localNotif->sendLocalNotification(title, message, seg);
}

void CloudServices::CancelNotification(int id)
{
    if (NotificationsReady()) {
        instance->localNotif->cancelLocalNotification(id);
    }
}

void CloudServices::CancelAllNotifications()
{
    if (NotificationsReady()) {
        instance->localNotif->CancelAllNotifications();
    }
}

void CloudServices::testUA_Notif()
{
// Expands to one call for each name in `HK_MILESTONES`, so a milestone added to that list is sent
// here without further change.
#define HK_SEND_MILESTONE(name) Game().GA_##name();
    HK_MILESTONES(HK_SEND_MILESTONE)
}

} // namespace hk
