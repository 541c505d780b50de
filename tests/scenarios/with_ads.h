#pragma once

#include "game/run/game_control.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"
#include "scenarios/scenario.h"

namespace hk {

/// Adds to a fixture what it takes to earn a reward and to try to earn it twice.
template <class Fixture>
class WithAds : public Fixture {
protected:
    /// Starts the game with consent, and loads the ads as the splash screen would have.
    void AllowAds()
    {
        this->Do("set allowDataCollection 1\nwait 0.1");
        Game().InitAds();
        this->Do("wait 0.1");
    }

    /// Until the game starts again, no video loads, or none that has loaded can be shown.
    void FailAds(Service outage) { this->Play().App().GetPlatform().Bundled().SetFailing(outage); }

    /// Closes the ad that is on screen after that long, which by default earns its reward.
    void WatchAd(double seconds = 5.5) { this->Do(fmt::format("wait {}\npress CloseAd\nwait 1.2", seconds)); }

    void DoubleTap(std::string_view name)
    {
        const Vec2 point = Rehearsal::FindUsable(name).value().point;
        this->Play().Tap(point);
        this->Play().Tap(point);
    }
};

} // namespace hk
