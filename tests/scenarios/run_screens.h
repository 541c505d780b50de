#pragma once

#include "engine/render/camera.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/ui_controller.h"
#include "scenarios/scenario.h"

namespace hk {

/// Where the driver's `heroBox` lies on the interface.
inline Rect HeroOnInterface(const nlohmann::json& box)
{
    const Rect screen = CameraView::Interface().Visible();
    const Vec2 topLeft = screen.min + Vec2(box[0].get<float>(), 1 - box[1].get<float>()) * screen.Size();
    const Vec2 bottomRight = screen.min + Vec2(box[2].get<float>(), 1 - box[3].get<float>()) * screen.Size();
    return {glm::min(topLeft, bottomRight), glm::max(topLeft, bottomRight)};
}

/// A run that is only there to be looked at through its screens.
class RunScreens : public Scenario {
protected:
    using Tutorials = DataBase::Tutorials;

    void SetUp() override
    {
        options.scene = "MainScene";
        SkipTutorials(/*consent=*/true);
        // Or the first run would announce it.
        DataBase::AddUnlockSpecials(DataBase::specials::wingsuit);
    }

    void Forget(Tutorials tutorial) { Do(fmt::format("set Tutorial_{} 0", EnumName(tutorial))); }

    /// Jumps, and holds the hero in an empty sky.
    void Launch()
    {
        Do("wait 1\ntap\ntap\ntap\nuntil hero NormalState 20");
        Spawns().StopSpawning();
        Hero().DisablePhysics();
    }

    void Crash(TypeNPCDie how = TypeNPCDie::OnGround)
    {
        Hero().Die(how);
        Play().WaitUntil([this] { return State("view") == "GameOverView" || State("view") == "ReviveView"; }, 20);
    }
};

} // namespace hk
