/*
 * Holds scheduled notifications in memory and writes the whole list back to its file after each
 * change. Send adds an entry, and Update, which has to be called regularly, takes out the due ones
 * and shows them if the game is in the background. A notification already on the desktop is
 * therefore no longer in the schedule, which is why cancelling deals with both places.
 */
#include "platform/local/local_notifications.h"

#include "engine/core/log.h"
#include "platform/desktop.h"
#include "platform/local/json_file.h"

namespace hk {

LocalNotifications::LocalNotifications(ServiceHost& host) : host(host), file(host.File("notifications.json"))
{
    Load();
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId)
{
    // A channel has to be registered before anything is sent on it, and a refused notification
    // uses up no id.
    if (!channels.contains(channelId) || host.IsFailing(Service::Notifications)) {
        return kNoNotification;
    }
    schedule.push_back({nextId, channelId, notification});
    Save();
    return nextId++;
}

void LocalNotifications::Cancel(int id)
{
    // The notice is withdrawn whether or not the id is still scheduled, since one that was shown
    // has already left the schedule.
    host.desktop.WithdrawNotice(id);
    if (std::erase_if(schedule, [id](const Scheduled& entry) { return entry.id == id; }) > 0) {
        Save();
    }
}

void LocalNotifications::CancelAll()
{
    // The front is fetched anew on each pass because withdrawing a notice changes the list.
    while (!host.desktop.Notices().empty()) {
        host.desktop.WithdrawNotice(host.desktop.Notices().front().id);
    }
    if (!schedule.empty()) {
        schedule.clear();
        Save();
    }
}

void LocalNotifications::Update(bool inBackground)
{
    if (schedule.empty()) {
        return;
    }
    // The time is taken once for both passes below. Otherwise an entry falling due between them
    // would be removed without having been shown.
    const auto isDue = [now = host.clock.Now()](const Scheduled& entry) { return entry.content.fireTime <= now; };
    for (const Scheduled& entry : schedule) {
        if (inBackground && isDue(entry)) {
            const auto icon = host.folders.assets / "art" / "icon.svg";
            host.desktop.ShowNotice(entry.id, entry.content.title, entry.content.text, icon);
        }
    }
    if (std::erase_if(schedule, isDue) > 0) {
        Save();
    }
}

void LocalNotifications::Load()
{
    try {
        // A file without content or without a "scheduled" list gives an empty schedule. A missing
        // key or a wrong type ends the loading with a warning, and the entries before it stay.
        for (const Json& entry : ReadJsonObject(file).value_or(Json::object()).value("scheduled", Json::array())) {
            const Notification content{.title = entry.at("title"),
                                       .text = entry.at("text"),
                                       .fireTime = DateTime::Parse(TextOf(entry.at("fireTime"))).value_or(DateTime()),
                                       .bigText = entry.at("bigText"),
                                       .smallIcon = entry.at("smallIcon"),
                                       .largeIcon = entry.at("largeIcon")};
            schedule.push_back({entry.at("id").get<int>(), entry.at("channel"), content});
            // New ids continue after the highest one loaded, so they cannot clash with it: after 3
            // and 7 the next is 8.
            nextId = std::max(nextId, schedule.back().id + 1);
        }
    } catch (const Json::exception& error) {
        log::Warning("{}: {}", file.string(), error.what());
    }
}

void LocalNotifications::Save() const
{
    Json entries = Json::array();
    for (const auto& [id, channel, content] : schedule) {
        entries.push_back({{"id", id},
                           {"channel", channel},
                           {"title", content.title},
                           {"text", content.text},
                           {"fireTime", content.fireTime.ToString()},
                           {"bigText", content.bigText},
                           {"smallIcon", content.smallIcon},
                           {"largeIcon", content.largeIcon}});
    }
    WriteJson(file, {{"scheduled", entries}});
}

} // namespace hk
