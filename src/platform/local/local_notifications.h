#pragma once

#include "platform/local/service_host.h"
#include "platform/services/notification_service.h"

namespace hk {

/// Keeps the schedule in notifications.json, and hands a notification to the desktop when it falls due while the
/// game runs in the background. One that falls due at any other time is dropped.
class LocalNotifications final : public NotificationService {
public:
    struct Scheduled {
        int id = 0;
        std::string channel;
        Notification content;
    };

    explicit LocalNotifications(ServiceHost& host);

    void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

    void Update(bool inBackground);
    const std::vector<Scheduled>& Schedule() const { return schedule; }

private:
    void Load();
    void Save() const;

    ServiceHost& host;
    std::filesystem::path file;
    std::set<std::string> channels;
    std::vector<Scheduled> schedule;
    int nextId = 1;
};

} // namespace hk
