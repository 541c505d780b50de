#pragma once

#include <string>

namespace hk {

/// The game's notification channel.
class LocalNotifMgr {
public:
    /// Registers the channel, the first time that it is called with the cloud app ready.
    void init();

    /// Returns the notification's id.
    int sendLocalNotification(const std::string& title, const std::string& message, int seconds);
    void cancelLocalNotification(int id);
    void CancelAllNotifications();
    void testNotifLocal();

private:
    static int androidLocalNotification(const std::string& title, const std::string& message, int seconds);

    bool localNotifInitialized = false;
};

} // namespace hk
