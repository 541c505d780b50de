/*
 * Records what the bundled services ask their screens to show, and lets a test decide when an ad
 * closes and whether it was watched. The platform owns the recorder, so the reference from
 * InstallIn holds until that platform goes or its screens are replaced.
 */
#pragma once

#include "platform/local/local_services.h"
#include "platform/platform.h"

namespace hk {

/// Stands in for the bundled services' screens, and remembers what they were asked to show.
struct FakeScreens : ServiceScreens {
    static FakeScreens& InstallIn(Platform& platform)
    {
        platform.Bundled().host.screens = std::make_unique<FakeScreens>();
        // The cast holds because the line above has just put a FakeScreens there.
        return static_cast<FakeScreens&>(*platform.Bundled().host.screens);
    }

    bool ShowAd(AdKind, std::function<void(bool)> onClosed) override
    {
        // The ad counts as open until the test calls closeAd.
        closeAd = std::move(onClosed);
        return true;
    }
    void ShowAchievements(const ListWords& words, std::vector<AchievementRow> rows) override
    {
        listWords = words;
        achievements = std::move(rows);
    }
    void ShowLeaderboard(const ListWords& words, std::vector<LeaderboardRow> rows) override
    {
        listWords = words;
        board = std::move(rows);
    }
    // Pop-ups add up, while each list shown replaces the one before.
    void ShowPopUp(const AchievementRow& content, PopUpPosition) override { popUps.push_back(content.name); }

    std::function<void(bool watched)> closeAd;
    ListWords listWords;
    std::vector<AchievementRow> achievements;
    std::vector<LeaderboardRow> board;
    std::vector<std::string> popUps;
};

} // namespace hk
