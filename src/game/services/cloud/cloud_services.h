#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace hk {

class AnalyticsEvents;
class CloudAppBootstrap;
class CodeApplyMgr;
class CrashReporting;
class LocalNotifMgr;

struct ExtraServiceTools {};

/// The hub of the cloud's services. It makes one attempt to start them, which succeeds only with the player's consent,
/// and is the front door to them. Every static method tolerates a missing hub and services that never started.
class CloudServices : public Component {
public:
    static constexpr int kNotScheduled = -1;

    CloudServices();
    ~CloudServices() override;

    static CloudServices* Instance() { return instance.Get(); }
    static AnalyticsEvents* Analytics();
    static CrashReporting* CrashReports();
    static ExtraServiceTools* ExtraTools();
    /// Whether the cloud app has passed its dependency check.
    static bool Initialized();

    /// Starts a check, whose outcome goes to the settings window. False when none was started.
    static bool ApplyCodePromo(std::string code);
    /// True from an accepted `ApplyCodePromo` until its outcome has been delivered.
    static bool IsCheckingCode();

    static bool NotificationsReady();
    /// Fires in a second. Always answers false.
    static bool SendLocalMessage(const std::string& title, const std::string& message);
    /// Fires in `seg` seconds. Returns the notification's id, or `kNotScheduled`.
    static int SendScheduleLocalMessage(const std::string& title, const std::string& message, int seg);
    static void CancelNotification(int id);
    static void CancelAllNotifications();

    void testButton() {}
    /// Sends every milestone event once.
    void testUA_Notif();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void init();
    void StartTools();
    void OntokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);

    static inline Ref<CloudServices> instance;

    std::unique_ptr<CloudAppBootstrap> cloudApp;
    std::unique_ptr<CrashReporting> crashReports;
    std::unique_ptr<AnalyticsEvents> analytics;
    std::unique_ptr<CodeApplyMgr> codeApply;
    std::unique_ptr<LocalNotifMgr> localNotif;
    std::unique_ptr<ExtraServiceTools> extraServiceTools;
    /// The start attempt waits for the game controller.
    bool testInUpdate = false;
    bool initTools = false;
    bool initLocalNotif = false;
};

} // namespace hk
