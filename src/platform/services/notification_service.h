#pragma once

#include "platform/date_time.h"

#include <string>

namespace hk {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 0;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    bool bigText = false;
    std::string smallIcon;
    std::string largeIcon;
};

/// Reminders that the device shows while the player is away.
class NotificationService {
public:
    static constexpr int kNoNotification = -1;

    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id, or `kNoNotification` when it was refused.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    /// Cancelling also takes down what is already on display.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace hk
