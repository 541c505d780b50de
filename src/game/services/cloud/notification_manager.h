#pragma once

#include "engine/scene/component.h"

#include <string>

namespace hk {

/// Schedules the reminders when the player leaves, and cancels them when the player is back.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> instance;

    /// Replaces whatever is scheduled.
    static void CreateNotifications();
    static void CreateNotification(const std::string& title, const std::string& message, int seconds);
    /// Fires at a time of day, `days` ahead. Nothing is scheduled for a moment that has passed.
    static void CreateNotification(const std::string& title, const std::string& message, int localTime_hour,
                                   int localTime_minute, int days);
    static void CancelNotifications();

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static Routine CancelOnceReady();
};

} // namespace hk
