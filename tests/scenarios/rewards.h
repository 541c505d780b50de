#pragma once

#include "game/data/database.h"
#include "game/run/game_control.h"
#include "scenarios/scenario.h"

#include <fmt/format.h>

namespace hk {

// Scripts for a rewarded video that has just been asked for.
constexpr std::string_view kWatchVideo = "wait 5.5\npress CloseAd\nwait 0.5";
constexpr std::string_view kAbandonVideo = "wait 1\npress CloseAd\nwait 1";

/// The menu of a player who has consented to ads, with no window that opens by itself.
class MenuRewards : public Scenario {
protected:
    void SetUp() override
    {
        options.scene = "SceneUIGame";
        SkipTutorials(/*consent=*/true);
        DataBase::SetRateUsDone();
        DataBase::UpdateDateDailyClaim();
    }

    /// Also loads the videos, which is the title screen's job in a whole game.
    void OpenWindowBy(std::string_view button)
    {
        Do("wait 1.5");
        Game().InitAds();
        Do(fmt::format("press {}\nwait 1", button));
    }

    void DoubleTap(std::string_view name)
    {
        for (const nlohmann::json& button : State("buttons")) {
            if (button["name"] == name) {
                Do(fmt::format("tap {0} {1}\ntap {0} {1}", button["x"].dump(), button["y"].dump()));
                return;
            }
        }
        FAIL() << name << " cannot be pressed";
    }
};

} // namespace hk
