#pragma once

#include "game/data/database.h"
#include "game/run/game_control.h"
#include "scenarios/with_ads.h"

#include <fmt/format.h>

namespace hk {

/// The menu of a player who has consented to ads, with no window that opens by itself.
class MenuRewards : public WithAds<Scenario> {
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
};

} // namespace hk
