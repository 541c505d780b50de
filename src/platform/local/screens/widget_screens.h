#pragma once

#include "engine/core/ref.h"
#include "platform/local/service_screens.h"

namespace hk {

class ListScreen;
class PopUp;

/// Builds the bundled services' screens in the running engine, from the templates under services/screens.
class WidgetScreens final : public ServiceScreens {
public:
    bool ShowAd(AdKind kind, std::function<void(bool watched)> onClosed) override;
    void ShowAchievements(const ListWords& words, std::vector<AchievementRow> rows) override;
    void ShowLeaderboard(const ListWords& words, std::vector<LeaderboardRow> rows) override;
    void ShowPopUp(const AchievementRow& content, PopUpPosition position) override;

private:
    /// Replaces the list that is open, if any.
    ListScreen& OpenList(std::string_view name);

    std::size_t adsShown = 0;
    Ref<ListScreen> list;
    Ref<PopUp> popUp;
};

} // namespace hk
