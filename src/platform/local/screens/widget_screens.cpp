/*
 * Instantiates a template for each request and hands the content to the component on it. Ads get a
 * new card each time, while lists and the pop-up are remembered between calls.
 */
#include "platform/local/screens/widget_screens.h"

#include "engine/prelude.h"
#include "platform/local/screens/achievement_card.h"
#include "platform/local/screens/ad_card.h"
#include "platform/local/screens/leaderboard_line.h"
#include "platform/local/screens/list_screen.h"
#include "platform/local/screens/pop_up.h"

namespace hk {
namespace {

Node& Open(std::string_view name)
{
    return Template::Find(fmt::format("services/screens/{}", name)).Instantiate();
}

} // namespace

bool WidgetScreens::ShowAd(AdKind kind, std::function<void(bool watched)> onClosed)
{
    // Play is given the number of ads before this one: 0 for the first, 1 for the second.
    Open("ad_card").Get<AdCard>().Play(kind, adsShown++, std::move(onClosed));
    return true;
}

void WidgetScreens::ShowAchievements(const ListWords& words, std::vector<AchievementRow> rows)
{
    OpenList("achievements").Show(words, rows.size(), [rows](Node& cell, std::size_t item) {
        cell.Get<AchievementCard>().Show(rows[item]);
    });
}

void WidgetScreens::ShowLeaderboard(const ListWords& words, std::vector<LeaderboardRow> rows)
{
    OpenList("leaderboard").Show(words, rows.size(), [rows](Node& cell, std::size_t item) {
        cell.Get<LeaderboardLine>().Show(rows[item]);
    });
}

void WidgetScreens::ShowPopUp(const AchievementRow& content, PopUpPosition position)
{
    // Opened only while there is none, so that later announcements join the queue of the same
    // pop-up.
    if (!popUp) {
        popUp = Open("pop_up").Get<PopUp>();
    }
    popUp->Announce(content, position);
}

ListScreen& WidgetScreens::OpenList(std::string_view name)
{
    // Closed before the reference is overwritten; otherwise the old list would stay open with
    // nothing here to reach it.
    if (list) {
        list->Close();
    }
    list = Open(name).Get<ListScreen>();
    return *list;
}

} // namespace hk
